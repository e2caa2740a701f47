"""How the game's UI looks and is put together, for every scene generator: the palette, the sliced
skins and icons that tools/art/paint_ui_sprites.py paints into Sprites/UI, the two faces of text,
and the one kit of UI objects (nodes, rects, labels, panels, buttons, boxes, canvases) every
screen is built from, so the look changes in one place."""

import json
import os
import re

UI_SPRITES = "@Sprites/UI"
# The game's English texts, key -> text: a label names its text by key, so the game shows it in
# the player's locale.
STRINGS_FILE = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "config", "strings", "en.json")

# Border of each sliced skin in sprite pixels: it covers the skin's corner radius (and the
# button's lip), so those never stretch. Drawn one canvas unit per sprite pixel.
SKIN_BORDERS = {"Panel": 30, "Button": 40, "Bar": 16}
# The button's darker lip along its bottom, in canvas units: its label sits on the face above.
BUTTON_LIP = 10

# Skins are light grey, so these are close to the colours on screen.
HUD_PANEL = [0.07, 0.11, 0.24, 0.84]  # the play HUD: dark and see-through over the street
MENU_BOX = [0.16, 0.24, 0.44, 1]      # boxes of the menus and screens
CARD = [0.22, 0.32, 0.56, 1]          # cards and rows inside a box
GREEN = [0.30, 0.78, 0.36, 1]
BLUE = [0.24, 0.56, 0.98, 1]
ORANGE = [1.0, 0.60, 0.16, 1]
RED = [0.94, 0.34, 0.30, 1]
GREY = [0.47, 0.54, 0.66, 1]
GOLD = [1.0, 0.80, 0.22, 1]
WHITE = [1, 1, 1, 1]
INK = [0.12, 0.12, 0.16, 1]  # text on gold
LIGHT = [0.85, 0.89, 0.96, 1]


def skin(kind, colour, raycast=True):
    """A sliced skin ("Panel", "Button", "Bar") tinted `colour`."""
    image = {"type": "Image", "sprite": f"{UI_SPRITES}/{kind}", "imageType": "Sliced", "border": SKIN_BORDERS[kind],
             "color": list(colour)}
    if not raycast:
        image["raycastTarget"] = False
    return image


def icon(name, colour=WHITE):
    """One of the painted icons, drawn as it is; touches pass through it."""
    return {"type": "Image", "sprite": f"{UI_SPRITES}/{name}", "color": list(colour), "raycastTarget": False}


def _keys_of_english():
    with open(STRINGS_FILE, encoding="utf-8") as table:
        return {text: key for key, text in json.load(table).items()}


_KEYS = _keys_of_english()


def text_key(words):
    """The string table key of English `words`, for data the game shows a player (objectives,
    lines, names): the game looks the key up in the player's locale."""
    if words not in _KEYS:
        raise SystemExit(f"'{words}' is not in {os.path.normpath(STRINGS_FILE)}: add it with a key")
    return _KEYS[words]


def words_field(words):
    """A label's words as scene data: by string table key, or as they are when there is nothing to
    translate (numbers, signs, the empty text code fills in)."""
    if len(words) < 2 or not re.search("[A-Za-z]", words):
        return {"text": words}
    return {"textKey": text_key(words)}


def label(words, size, colour=WHITE, alignment="MiddleCenter", display=False):
    """Body text, or with `display` the bold rounded face of headings, numbers and buttons."""
    component = {"type": "TextLabel", **words_field(words), "fontSize": size, "alignment": alignment,
                 "color": list(colour), "raycastTarget": False}
    if display:
        component["font"] = "Display"
    return component


def label_colour_on(colour):
    """Dark text on the light gold buttons, white on every other."""
    return INK if colour == GOLD else WHITE


# ---- Building blocks ---------------------------------------------------------------------------

def node(name, components=(), children=(), active=True):
    """A UI object."""
    obj = {"name": name, "layer": "UI", "components": list(components)}
    if children:
        obj["children"] = list(children)
    if not active:
        obj["active"] = False
    return obj


def rect(anchor, pos, size, pivot=None):
    """A rect anchored at one point of its parent."""
    r = {"type": "UIRect", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


STRETCH = {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}  # fills its parent


def ui(name, anchor, pos, size, components=(), children=(), pivot=None, active=True):
    """A UI object anchored at one point of its parent."""
    return node(name, [rect(anchor, pos, size, pivot)] + list(components), children, active)


def stretched(name, anchor_min, anchor_max, pos, size_delta, components=(), children=(), pivot=None, active=True):
    """A UI object whose anchors span part of its parent: its size follows the screen."""
    element = ui(name, anchor_min, pos, size_delta, components, children, pivot, active)
    element["components"][0]["anchorMax"] = anchor_max
    return element


def inset(name, left, right, components, children=()):
    """A child filling its parent's height, `left` units in from its left edge and `right` from its right."""
    return stretched(name, [0, 0], [1, 1], [(left - right) / 2, 0], [-(left + right), 0], components, children)


def filled(name, words, size, display=False, colour=WHITE):
    """A label that fills its parent."""
    return node(name, [STRETCH, label(words, size, colour, display=display)])


def text(name, pos, size, words, font, colour=WHITE, display=False):
    """A label of its own size at `pos` from its parent's middle."""
    return node(name, [rect([0.5, 0.5], pos, size), label(words, font, colour, display=display)])


def title(name, pos, size, words, font, colour=WHITE):
    """A heading, in the display face."""
    return text(name, pos, size, words, font, colour, display=True)


def panel(colour=CARD, raycast=True):
    """The rounded panel skin, for boxes, cards and rows."""
    return skin("Panel", colour, raycast)


def call(target, method, arg=None):
    """One entry of a button's or an event's list of calls."""
    entry = {"target": target, "call": method}
    if arg is not None:
        entry["arg"] = arg
    return entry


def set_active(path, active):
    return call(path, "SceneObject.SetActive", active)


def hide(*paths):
    return [set_active(path, False) for path in paths]


def button(name, pos, size, colour, words, calls=(), font=34, active=True, anchor=(0.5, 0.5), pivot=None):
    """A raised button of `colour` at `pos` from its `anchor`; its bold label sits on the face above the lip."""
    caption = {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, BUTTON_LIP / 2],
               "sizeDelta": [0, -BUTTON_LIP]}
    return node(name, [rect(list(anchor), pos, size, pivot), skin("Button", colour),
                       {"type": "Button", "onClick": list(calls)}],
                [node("Label", [caption, label(words, font, label_colour_on(colour), display=True)])], active=active)


def dialog_box(size, children, colour=MENU_BOX):
    """A centred box over a dim backdrop that takes every touch behind it."""
    return [node("Dim", [STRETCH, {"type": "Image", "color": [0, 0, 0, 0.55]}]),
            node("Box", [rect([0.5, 0.5], [0, 0], size), panel(colour)], children)]


# Menu canvases match width and height half and half, so one layout inside a 1000 x 900 box of
# canvas units stays whole from 9:16 portrait to 21:9 landscape.
MENU_MATCH = 0.5


def canvas(name, children, components=(), order=0):
    """A menu canvas (and the street's screens, which are laid out like menus)."""
    return {"name": name, "layer": "UI",
            "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": MENU_MATCH,
                            "sortingOrder": order}] + list(components),
            "children": children}


# A pad button's short name on its glyph.
PAD_GLYPHS = {"A": "A", "B": "B", "X": "X", "Y": "Y", "Start": "Start", "LeftShoulder": "LB", "RightShoulder": "RB"}


def pad_glyph(words):
    """A badge naming a pad button astride its parent's top edge, so it hides no label, even of a
    small button; the game shows it only while a pad is the player's device."""
    width = 56 if len(words) <= 2 else 96
    return {"name": "PadGlyph", "layer": "UI", "active": False, "components": [
        {"type": "UIRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [width, 44]},
        {"type": "Image", "color": list(INK), "raycastTarget": False}, label(words, 30, GOLD, display=True)]}


def pad_shortcut(element, path, pad_button, glyph=True):
    """Lets a pad's `pad_button` press `element` (at object path `path`; a button, or a slot whose
    bag is one) as a tap does; with `glyph`, a badge on it names the pad button."""
    shortcut = {"type": "PadShortcut", "padButton": pad_button}
    if glyph:
        element.setdefault("children", []).append(pad_glyph(PAD_GLYPHS[pad_button]))
        shortcut["glyph"] = f"{path}/PadGlyph"
    element["components"].append(shortcut)
    return element
