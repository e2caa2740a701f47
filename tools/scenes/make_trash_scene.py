#!/usr/bin/env python3
"""Writes the trash-mode street: assets/scenes/Trash.json, its five level data assets and the
trash templates. The street is laid out here in code so positions stay consistent between the
scene, the level data and the markers; run it again after changing the layout."""
import json
import os

import street_people
import street_screens
import street_town
from street_ads import ads_objects
from ui_style import (BLUE, BUTTON_LIP, GOLD, GREEN, GREY, HUD_PANEL, MENU_BOX, ORANGE, RED, WHITE, icon,
                      label_colour_on, pad_shortcut, skin, text_key, text_label)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# The street runs along x. Road z in [-4, 4]; pavements up to |z| = 7; buildings north of z = 8.
ROAD_HALF_WIDTH = 4.0
PAVEMENT_EDGE = 7.0
PAVEMENT_HEIGHT = 0.15
BUILDING_FRONT = 8.0

# (name, door type, x, width, depth, height): the sizes of their models (tools/art/town_buildings.py).
BUILDINGS = [
    ("Shop", "Shop", -30, 11, 10, 6.5),
    ("Library", "Library", -15, 12, 11, 8.5),
    ("Restaurant", "Restaurant", 0, 11, 10, 6.0),
    ("Garage", "Garage", 15, 12, 10, 5.0),
    ("House", "House", 30, 10, 9, 7.0),
]

TRASH_KINDS = {
    # name: (model size, fill value, collider size); the models are centred on their origin and
    # drawn larger than life (tools/art/make_trash.py), so each reads from across the street
    "Bottle": ([0.14, 0.48, 0.14], 8, [0.19, 0.48, 0.19]),
    "Can": ([0.14, 0.24, 0.14], 5, [0.19, 0.25, 0.19]),
    "Cup": ([0.15, 0.29, 0.14], 4, [0.19, 0.29, 0.19]),
    "Bag": ([0.72, 0.53, 0.75], 20, [0.72, 0.53, 0.72]),
    "Box": ([0.96, 0.59, 0.86], 12, [0.80, 0.59, 0.72]),
}

# Per level: where the trash lies, relative to the level's building (dx along the street, z, kind).
LEVEL_TRASH = [
    [(-3, 5.5, "Bottle"), (2, 5.0, "Can"), (4, 2.5, "Bag"), (-1, -1.5, "Box"), (6, 6.0, "Cup")],
    [(-4, 5.0, "Can"), (-1, 6.2, "Bottle"), (3, 4.8, "Bag"), (5, 1.0, "Box"), (0, -2.5, "Cup"), (-6, 2.0, "Bottle"),
     (7, 6.0, "Bag")],
    [(-5, 5.5, "Box"), (-2, 4.6, "Bottle"), (1, 6.0, "Can"), (4, 5.2, "Bottle"), (6, 2.5, "Bag"), (2, -1.0, "Cup"),
     (-3, -3.0, "Box"), (-6, 1.5, "Can")],
    [(-5, 6.0, "Bag"), (-3, 4.8, "Can"), (-1, 5.6, "Box"), (2, 4.9, "Bottle"), (4, 6.1, "Cup"), (6, 3.0, "Bag"),
     (3, -1.8, "Bottle"), (0, -3.2, "Box"), (-4, -0.5, "Can"), (-7, 2.2, "Bottle")],
    [(-5, 5.0, "Can"), (-4, 6.2, "Bottle"), (-2, 4.7, "Bag"), (0, 5.8, "Cup"), (2, 4.9, "Box"), (3, 6.3, "Bottle"),
     (5, 5.1, "Can"), (6, 2.0, "Bag"), (4, -1.5, "Box"), (1, -3.0, "Bottle"), (-2, -2.0, "Cup"), (-6, 0.5, "Box")],
]

OBJECTIVES = [
    "Pick up all the trash in front of the {0}",
    "Take the bags to the dumping area and empty them",
    "Collect your cash from the cash machine",
]


def mesh(kind, size, color, material=None, shadows=True):
    renderer = {"type": "MeshRenderer", "mesh": kind, "size": size, "color": color}
    if material:
        renderer["material"] = material
    if not shadows:
        renderer["castShadows"] = False
    return renderer


def model(path, color=None, shadows=True):
    """Draws a model file ("Trash/Can" is assets/resources/Models/Trash/Can.glb), tinted by color."""
    renderer = {"type": "ModelRenderer", "model": f"@Models/{path}"}
    if color:
        renderer["color"] = color
    if not shadows:
        renderer["castShadows"] = False
    return renderer


def box_collider(size, center=None, trigger=False):
    collider = {"type": "BoxCollider", "size": size}
    if center:
        collider["center"] = center
    if trigger:
        collider["isTrigger"] = True
    return collider


def solid(name, position, size, color, **extra):
    """A static block: drawn and collided with."""
    obj = {"name": name, "position": position, "components": [mesh("Box", size, color), box_collider(size)]}
    obj.update(extra)
    return obj


def pose(position, euler=(0, 0, 0)):
    return {"position": [round(v, 3) for v in position], "eulerAngles": list(euler)}


def ground_height(z):
    return PAVEMENT_HEIGHT if abs(z) > ROAD_HALF_WIDTH else 0.0


def loose_items():
    """Things to pick, carry, drop and throw: they roll and fall on their own rigid bodies."""
    items = []
    for i, (x, z) in enumerate(((-27, -6.0), (-26, 5.2), (-4, -5.8))):
        items.append({"name": f"Cone{i}", "layer": "Pickup", "position": [x, PAVEMENT_HEIGHT + 0.3, z],
                      "components": [mesh("Cylinder", [0.35, 0.6, 0.35], [0.95, 0.45, 0.10, 1]), box_collider([0.35, 0.6, 0.35]),
                                     {"type": "Rigidbody", "mass": 1.5},
                                     {"type": "Outline", "enabled": False, "outlineColor": [1, 1, 1, 1], "outlineWidth": 4}]})
    # Off the spots where levels lay their trash, so a crate never hides a piece.
    for i, (x, z) in enumerate(((-20, -5.5), (38.5, 5.4))):
        items.append({"name": f"Crate{i}", "layer": "Pickup", "position": [x, PAVEMENT_HEIGHT + 0.25, z],
                      "components": [mesh("Box", [0.5, 0.5, 0.5], [0.62, 0.45, 0.27, 1]), box_collider([0.5, 0.5, 0.5]),
                                     {"type": "Rigidbody", "mass": 4},
                                     {"type": "Outline", "enabled": False, "outlineColor": [1, 1, 1, 1], "outlineWidth": 4}]})
    items.append({"name": "Ball", "layer": "Pickup", "position": [-31, 0.2, -2.0],
                  "components": [mesh("Sphere", [0.4, 0.4, 0.4], [0.90, 0.15, 0.20, 1]),
                                 {"type": "SphereCollider", "radius": 0.2}, {"type": "Rigidbody", "mass": 0.4},
                                 {"type": "Outline", "enabled": False, "outlineColor": [1, 1, 1, 1], "outlineWidth": 4}]})
    return {"name": "LooseItems", "children": items}


DUMP_SITE_X = 50


def player():
    start = level_player_start(0)
    return {"name": "FirstPersonController", "tag": "Player", "layer": "Player", "position": start["position"],
            "rotation": start["eulerAngles"],
            "components": [{"type": "CharacterController", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]},
                           {"type": "FirstPersonController", "playerCamera": "FirstPersonController/Joint/PlayerCamera",
                            "joint": "FirstPersonController/Joint", "destination": "DumpSite/DumpPose"}],
            "children": [{"name": "Joint", "position": [0, 1.6, 0], "children": [
                {"name": "PlayerCamera", "tag": "MainCamera",
                 "components": [{"type": "Camera", "fieldOfView": 65, "nearClipPlane": 0.05, "farClipPlane": 160,
                                 "clearColor": [0.96, 0.72, 0.50, 1]},
                                {"type": "AudioListener"}],
                 "children": [
                     {"name": "HoldPosition", "position": [0.3, -0.3, 0.8]},
                     # Picked pieces hang under the bin; it counts its children, so it draws itself.
                     {"name": "BinInHand", "position": [0.25, -0.36, 0.78],
                      "components": [model("Bin", shadows=False), {"type": "TrashBinHandler"}]}]}]}]}


def ui(name, anchor, pos, size, components=(), children=(), pivot=None, active=True):
    """A UI element anchored at one point of its parent."""
    rect = {"type": "UIRect", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        rect["pivot"] = pivot
    element = {"name": name, "layer": "UI", "components": [rect] + list(components)}
    if children:
        element["children"] = list(children)
    if not active:
        element["active"] = False
    return element


def panel(colour, raycast=True):
    """A rounded panel of `colour`."""
    return skin("Panel", colour, raycast)


def label(text, size, colour=WHITE, alignment="MiddleCenter", display=False):
    return text_label(text, size, colour, alignment, display)


def filled(name, text, size, display=False, colour=WHITE):
    """A label that fills its parent."""
    return {"name": name, "layer": "UI",
            "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           label(text, size, colour, display=display)]}


def button(name, anchor, pos, size, colour, text, calls=(), active=True, font=34):
    """A raised button of `colour`; its label (bold, in the display face) sits on the face above the lip."""
    caption = {"name": "Label", "layer": "UI",
               "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, BUTTON_LIP / 2],
                               "sizeDelta": [0, -BUTTON_LIP]},
                              label(text, font, label_colour_on(colour), display=True)]}
    components = [skin("Button", colour), {"type": "Button", "onClick": list(calls)}]
    return ui(name, anchor, pos, size, components, [caption], active=active)


def bag_slots(prefix, count, spacing, hint=None):
    """The bag slots of a panel. A pad's RB taps the first bag there is (the open trunk's first);
    `hint`, the path of a line saying so, shows while a pad is in use."""
    def slot(i):
        shortcut = {"type": "PadShortcut", "padButton": "RightShoulder"}
        if hint:
            shortcut["glyph"] = hint
        return ui(f"{prefix}{i}", [0, 0.5], [90 + i * spacing, 0], [150, 150], [panel([1, 1, 1, 0.14]), shortcut])
    return [slot(i) for i in range(count)]


def stretched(name, anchor_min, anchor_max, pos, size_delta, components=(), children=(), pivot=None, active=True):
    """A UI element whose anchors span part of its parent: its size follows the screen."""
    element = ui(name, anchor_min, pos, size_delta, components, children, pivot, active)
    element["components"][0]["anchorMax"] = anchor_max
    return element


def hide(*paths):
    return [{"target": path, "call": "SceneObject.SetActive", "arg": False} for path in paths]


# The HUD is laid out for the smallest canvas it gets: the canvas keeps 1080 units on the screen's
# shorter side, so a 4:3 landscape is 1440x1080 and a 9:16 portrait 1080x1920. Every control
# hangs from a corner 40 units inside the edges (the safe margin), the clusters of the two bottom
# corners fit side by side in 1080 units across, and the left and right columns each stay below
# 560 units up so the top corners keep theirs in 1080 units of height. The middle of the screen
# is left to the view, the crosshair, the hover prompt and the objective's focus.
MARGIN = 40
TEXT = 32  # the smallest text a player reads: 21 px at 1280x720


def inset(name, left, right, components, children=()):
    """A child filling its parent's height, `left` units in from its left edge and `right` from its right."""
    return stretched(name, [0, 0], [1, 1], [(left - right) / 2, 0], [-(left + right), 0], components, children)


def arrow(name, pos, colour):
    """A guidance arrow pointing down at a control, bobbing to catch the eye."""
    return ui(name, [0, 0], pos, [56, 74], [icon("Arrow", colour),
                                            {"type": "ArrowPointer", "moveDirection": "Y", "moveDistance": 18,
                                             "duration": 0.45}], active=False)


def guide_line(name, text):
    """One of the first level's hints, under the objective and as wide: where a new player reads
    what to do. The add-bag prompt, which says the same in its own words, covers it while up."""
    return stretched(name, [0, 1], [1, 1], [0, -190], [-680, 130], [panel(HUD_PANEL, raycast=False)],
                     [inset("Text", 14, 14, [label(text, TEXT, GOLD)])], pivot=[0.5, 1], active=False)


def trunk_hint():
    """Until a bag is in the main panel the Trunk button glows and an arrow bobs over it."""
    glow = ui("Glow", [0, 0], [640, 130], [200, 150], [panel([1.0, 0.80, 0.25, 0.55], raycast=False),
                                                       {"type": "ArrowPointerScale", "scaleDirection": "Both",
                                                        "scaleAmount": 1.15, "duration": 0.5}])
    pointer = ui("Arrow", [0, 0], [640, 240], [56, 74], [icon("Arrow", GOLD),
                                                        {"type": "ArrowPointer", "moveDirection": "Y", "moveDistance": 18,
                                                         "duration": 0.45}])
    caption = guide_line("Caption", "Your bags are in the trunk: tap Trunk, then a bag")
    caption.pop("active")
    return stretched("TrunkHint", [0, 0], [1, 1], [0, 0], [0, 0], [], [glow, pointer, caption], active=False)


def guide_markers():
    """The first level's markers in the world: one stands on the nearest trash, one over the skip."""
    def beacon(name, position, scale):
        return {"name": name, "active": False, "position": position, "children": [
            {"name": "Arrow", "position": [0, 0.45 * scale, 0], "scale": [scale, scale, scale],
             "components": [model("Town/Arrow", shadows=False), {"type": "Turntable", "degreesPerSecond": 120},
                            {"type": "ArrowPointer", "moveDirection": "Y", "moveDistance": 0.15 * scale, "duration": 0.45}]}]}
    return {"name": "GuideMarkers", "children": [beacon("TrashMarker", [0, 0, 0], 1.5),
                                                 beacon("DumpBeacon", [DUMP_SITE_X, 3.5, 0], 5)]}


def guide():
    return {"name": "FirstMinuteGuide", "components": [{
        "type": "FirstMinuteGuide", "trunkHint": "HUD/TrunkHint", "trashHint": "HUD/TrashHint",
        "trashMarker": "GuideMarkers/TrashMarker", "dumpHint": "HUD/DumpHint", "emptyHint": "HUD/EmptyHint",
        "dumpMarker": "GuideMarkers/DumpBeacon",
        "cashHint": "HUD/CashHint"}]}


def objective_backdrop():
    return {"name": "ObjectiveBackdrop", "layer": "UI", "active": False,
            "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           {"type": "Image", "color": [0, 0, 0, 0.45]}]}


def objective_focus_area():
    """Where the objective may grow when it changes: the upper middle, clear of the corner columns,
    the action buttons and the start banner."""
    return stretched("ObjectiveFocusArea", [0, 0.5], [1, 1], [0, -155], [-2 * MARGIN, -370])


def coin_panel():
    """The wallet in the top-left corner, led by its coin."""
    return ui("CoinPanel", [0, 1], [MARGIN, -MARGIN], [280, 80], [panel(HUD_PANEL, raycast=False)], [
        ui("Icon", [0, 0.5], [42, 0], [60, 60], [icon("Coin")]),
        inset("CoinText", 78, 10, [label("0", 44, GOLD, display=True)])], pivot=[0, 1])


def objective_panel():
    """Between the corner columns, as wide as the screen allows; a long objective on a phone held
    upright takes four lines."""
    return stretched("ObjectivePanel", [0, 1], [1, 1], [0, -MARGIN], [-680, 130], [panel(HUD_PANEL, raycast=False)],
                     [filled("ObjectiveText", "", 32)], pivot=[0.5, 1])


def crosshair():
    return ui("Crosshair", [0.5, 0.5], [0, 0], [36, 36], [icon("Crosshair")])


def hover_panel():
    return ui("HoverPanel", [0.5, 0.5], [0, 150], [560, 90], [{"type": "HoverPanel", "panel": "HUD/HoverPanel/Box",
                                                              "text": "HUD/HoverPanel/Box/Prompt", "animationEase": "OutBack"}],
              [ui("Box", [0.5, 0.5], [0, 0], [560, 90], [panel(HUD_PANEL, raycast=False)], [filled("Prompt", "", 44)],
                  active=False)])


def popup():
    return ui("Popup", [0.5, 0.5], [0, 0], [700, 260], [panel(MENU_BOX)], [
        ui("Text", [0.5, 0.5], [0, 30], [640, 140], [label("", 36)]),
        button("Ok", [0.5, 0], [0, 55], [200, 80], GREEN, "OK", [{"target": "HUD", "call": "PopupManager.HidePopup"}])],
        active=False)


def coin_handler(**fields):
    """The wallet's manager: its label in the coin panel, in gold between the gain and spend flashes."""
    return {"name": "CoinHandler", "components": [dict({"type": "CoinHandler", "coinText": "HUD/CoinPanel/CoinText",
                                                        "coinTextUIRect": "HUD/CoinPanel/CoinText", "textBaseColor": GOLD},
                                                       **fields)]}


def hud():
    trunk_calls = [{"target": "HUD", "call": "InventoryManager.ActivateTruckPanel", "arg": True}] + \
        hide("HUD/AddBinPopUp", "HUD/PointArrow")
    right_column = -190  # centre of the 300-unit column of action buttons, 40 in from the right
    box = panel(HUD_PANEL, raycast=False)
    return {"name": "HUD", "layer": "UI", "active": False,
            "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "screenMatchMode": "ShorterSide"},
                           {"type": "InventoryManager", "trunkPanelParent": "HUD/TrunkPanelParent"},
                           {"type": "MainMenuUI", "objectPanel": "HUD/ObjectivePanel", "timePanel": "HUD/TimePanel",
                            "cashPanel": "HUD/CoinPanel", "trashcounterPanel": "HUD/TrashCounter",
                            "playerLevelPanel": "HUD/PlayerLevelPanel", "mainPanel": "HUD/MainPanel",
                            "trunkButton": "HUD/TrunkButton", "cf2Panel": "HUD/TouchControls"},
                           {"type": "ObjectivePanelHighlighter", "parentImage": "HUD/ObjectiveBackdrop",
                            "panelTransform": "HUD/ObjectivePanel", "objectiveText": "HUD/ObjectivePanel/ObjectiveText",
                            "focusArea": "HUD/ObjectiveFocusArea"},
                           {"type": "PopupManager", "popupPanel": "HUD/Popup", "popupText": "HUD/Popup/Text"}],
            "children": [
                touch_controls(),
                objective_backdrop(),
                objective_focus_area(),
                # The wallet, the level and the clock each lead with their icon.
                coin_panel(),
                # Wider than its neighbours: "Player Level" is long in many languages.
                ui("PlayerLevelPanel", [0, 1], [MARGIN, -135], [340, 80], [box], [
                    ui("Bar", [0.5, 0], [22, 14], [268, 16], [skin("Bar", [0.02, 0.04, 0.10, 0.7], raycast=False),
                                                            {"type": "Slider", "interactable": False, "minValue": 0,
                                                             "maxValue": 100, "fillRect": "HUD/PlayerLevelPanel/Bar/Fill"}],
                       [{"name": "Fill", "layer": "UI", "components": [
                           {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           skin("Bar", GOLD, raycast=False)]}], pivot=[0.5, 0]),
                    ui("Icon", [0, 0], [30, 22], [38, 38], [icon("Level")]),
                    ui("LevelText", [0.5, 1], [0, -26], [330, 44], [label("Level 1", TEXT, display=True)])], pivot=[0, 1]),
                ui("TimePanel", [0, 1], [MARGIN, -230], [280, 100], [box], [
                    ui("Icon", [0, 0.5], [44, 0], [64, 64], [icon("Clock")]),
                    ui("DayText", [0.5, 1], [38, -25], [190, 44], [label("Day 1", TEXT)]),
                    ui("TimerText", [0.5, 0], [38, 25], [190, 44], [label("00:00", TEXT, display=True)])], pivot=[0, 1]),
                objective_panel(),
                # Picked of all, and how many are still to find.
                ui("TrashCounter", [1, 1], [-MARGIN, -MARGIN], [240, 120], [box], [
                    ui("Icon", [0, 1], [40, -40], [54, 54], [icon("Trash")]),
                    ui("CounterText", [0, 1], [155, -40], [170, 60], [label("0 / 0", 44, display=True)]),
                    ui("LeftText", [0.5, 0], [0, 26], [220, 40], [label("0 left", TEXT, GOLD)])], pivot=[1, 1]),
                crosshair(),
                hover_panel(),
                # A pad's A presses whichever of the two the aim shows: the same tap a finger makes.
                pad_shortcut(button("PickupButton", [1, 0], [right_column, 110], [300, 120], GREEN, "Pick up", active=False,
                                    font=44), "HUD/PickupButton", "A"),
                pad_shortcut(button("PickButton", [1, 0], [right_column, 250], [300, 110], BLUE, "Use", active=False, font=40),
                             "HUD/PickButton", "A"),
                pad_shortcut(button("DropButton", [1, 0], [right_column, 385], [300, 100], GREY, "Drop", active=False),
                             "HUD/DropButton", "X"),
                button("ThrowButton", [1, 0], [right_column, 510], [300, 100], ORANGE, "Throw", active=False),
                ui("MainPanel", [0, 0], [MARGIN, MARGIN], [500, 180], [panel(HUD_PANEL)],
                   bag_slots("MainSlot", 3, 160), pivot=[0, 0]),
                trunk_hint(),
                pad_shortcut(button("TrunkButton", [0, 0], [640, 130], [160, 110], ORANGE, "Trunk", trunk_calls),
                             "HUD/TrunkButton", "LeftShoulder"),
                guide_line("TrashHint", "Walk to the marked trash, look at it and tap Pick up"),
                guide_line("DumpHint", "Walk to the dumping area at the end of the street"),
                guide_line("EmptyHint", "Tap a bag to empty it into the dump"),
                guide_line("CashHint", "Bags empty! Take your cash from the machine"),
                # The add-bag prompt says what to do in both cases (no bag in the panel, every bag
                # full); the trunk button or its own close control put it away.
                ui("AddBinPopUp", [0.5, 1], [0, -190], [400, 110], [panel(RED, raycast=False)],
                   [stretched("Text", [0, 0], [1, 1], [-40, 0], [-100, 0], [label("No bag has room. Open the Trunk.", TEXT)]),
                    button("Close", [1, 0.5], [-50, 0], [70, 70], RED, "X", hide("HUD/AddBinPopUp", "HUD/PointArrow"))], pivot=[0.5, 1], active=False),
                # Over the first slot: the first bag taken from the trunk always lands there.
                arrow("DumpArrow", [130, 262], GREEN),
                arrow("PointArrow", [640, 240], GOLD),
                # The level opens with it: the day clock runs from the player's own start.
                ui("StartBanner", [0.5, 0.5], [0, -120], [600, 220], [panel(MENU_BOX, raycast=False)], [
                    ui("Title", [0.5, 1], [0, -60], [560, 90], [label("A new day on the street", 36, display=True)]),
                    pad_shortcut(button("Start", [0.5, 0], [0, 55], [220, 80], GREEN, "Start",
                                        [{"target": "DayClock", "call": "DayTimerManager.StartTimerFromButton"}] +
                                        hide("HUD/StartBanner"), font=40), "HUD/StartBanner/Start", "A")]),
                ui("TrunkPanelParent", [0.5, 0.5], [0, 0], [760, 420], [panel(MENU_BOX)], [
                    ui("TrunkPanel", [0.5, 0.5], [0, -20], [720, 260], [{"type": "TrunkPanel", "pointingArrow":
                                                                          "HUD/TrunkPanelParent/TrunkPanel/Arrow"}],
                       bag_slots("TrunkSlot", 3, 220, hint="HUD/TrunkPanelParent/PadHint") +
                       [ui("Arrow", [0, 0.5], [90, 135], [48, 64], [icon("Arrow", GOLD),
                                                                   {"type": "ArrowPointer", "moveDirection": "Y",
                                                                    "moveDistance": 14, "duration": 0.45}], active=False)]),
                    ui("Title", [0.5, 1], [-30, -47], [580, 80], [label("Trunk: tap a bag to take it", 36, display=True)]),
                    ui("PadHint", [0, 0], [130, 40], [220, 44], [text_label("RB takes a bag", 30, GOLD)], active=False),
                    pad_shortcut(button("Close", [1, 1], [-50, -45], [70, 70], RED, "X",
                                        [{"target": "HUD", "call": "InventoryManager.ActivateTruckPanel", "arg": False}]),
                                 "HUD/TrunkPanelParent/Close", "LeftShoulder")], active=False),
                popup(),
                # Last, so it covers everything while the level fades out and in.
                {"name": "Fader", "layer": "UI",
                 "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                {"type": "Image", "color": [0, 0, 0, 1]}, {"type": "CanvasGroup"},
                                {"type": "ImageFader", "fadeDuration": 0.5}]},
            ]}


def touch_controls():
    """The phone's controls: a joystick on the left walks, a drag on the right half looks. First in
    the HUD, so every button above them takes its own taps."""
    stretch = {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"name": "TouchControls", "layer": "UI",
            "components": [stretch, {"type": "TouchControls", "controller": "FirstPersonController"}],
            "children": [
                {"name": "LookArea", "layer": "UI",
                 "components": [{"type": "UIRect", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "TouchLookArea"}]},
                # Above the bag panel, under the thumb.
                ui("Joystick", [0, 0], [200, 400], [240, 240],
                   [{"type": "Image", "sprite": "@Sprites/UI/JoystickBase", "color": [1, 1, 1, 0.9]},
                    {"type": "TouchJoystick", "knob": "HUD/TouchControls/Joystick/Knob", "radius": 100}],
                   [ui("Knob", [0.5, 0.5], [0, 0], [116, 116], [icon("JoystickKnob")])])]}


def bag_view_template():
    return {"name": "BagView", "layer": "UI",
            "components": [{"type": "UIRect", "sizeDelta": [140, 140]}, panel([0.95, 0.93, 0.88, 0.95]),
                           {"type": "Button"},
                           {"type": "InventoryItemView", "iconImage": "BagView/Icon", "slider": "BagView/Fill",
                            "percentText": "BagView/Percent"}],
            "children": [
                {"name": "Icon", "layer": "UI", "components": [
                    {"type": "UIRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                     "anchoredPosition": [0, -8], "sizeDelta": [80, 80]},
                    {"type": "Image", "raycastTarget": False}]},
                {"name": "Fill", "layer": "UI", "components": [
                    {"type": "UIRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 40],
                     "sizeDelta": [120, 14]},
                    {"type": "Image", "color": [0.2, 0.2, 0.2, 0.8], "raycastTarget": False},
                    {"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 100,
                     "fillRect": "BagView/Fill/Bar"}],
                 "children": [{"name": "Bar", "layer": "UI", "components": [
                     {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                     {"type": "Image", "color": [0.25, 0.70, 0.30, 1], "raycastTarget": False}]}]},
                {"name": "Percent", "layer": "UI", "components": [
                    {"type": "UIRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 16],
                     "sizeDelta": [130, 36]},
                    label("0%", TEXT, (0.1, 0.1, 0.1, 1))]}]}


# The bags the player owns; their icons are painted by tools/art/paint_ui_sprites.py.
BAGS = ["SmallBag", "MediumBag", "LargeBag"]


def inventory():
    return [
        {"name": "SaveManager", "components": [{"type": "SaveManager"}]},
        {"name": "InventoryService", "components": [{"type": "InventoryService",
                                                      "TrunkSlots": [f"HUD/TrunkPanelParent/TrunkPanel/TrunkSlot{i}" for i in range(3)],
                                                      "MainSlots": [f"HUD/MainPanel/MainSlot{i}" for i in range(3)],
                                                      "ItemPrefab": "@Templates/BagView",
                                                      "ItemsToSpawn": [f"@GameAssets/Items/{name}" for name in BAGS]}]},
    ]


def level_player_start(level):
    x = BUILDINGS[level][2]
    return pose((x - 7, PAVEMENT_HEIGHT, -5.2), (0, 55, 0))


def level_data(level):
    name, _, x, _w, depth, *_ = BUILDINGS[level]
    spawns = []
    for dx, z, kind in LEVEL_TRASH[level]:
        half_height = TRASH_KINDS[kind][0][1] / 2
        spawns.append({"spawnPoint": pose((x + dx, ground_height(z) + half_height + 0.01, z), (0, (dx * 37) % 360, 0)),
                       "trashPrefab": f"@Templates/Trash/{kind}"})
    return {
        "type": "LevelTrashData",
        "levelId": level,
        "playerPos": level_player_start(level),
        "ownerInitialPosition": pose((x, PAVEMENT_HEIGHT, BUILDING_FRONT + depth / 2), (0, 180, 0)),
        "ownerDoorPosition": pose((x, PAVEMENT_HEIGHT, BUILDING_FRONT - 0.8), (0, 180, 0)),
        "objectiveText": [text_key(text.format(name.lower())) for text in OBJECTIVES],
        "trashSpawns": spawns,
    }


# The trash ray finds trash, and everything solid in front of it hides it: streets, walls and
# props (Default), loose items, people, doors and the cash points.
TRASH_RAY_LAYERS = ["Default", "Trash", "Pickup", "NPC", "Door", "MachineCash", "MoneyBag"]


def managers():
    levels = [f"@GameAssets/Levels/Level{i}" for i in range(len(BUILDINGS))]
    handlers = [{"shopPosition": f"Markers/ShopPosition{i}", "dumpingArea": f"Markers/DumpingArea{i}",
                 "door": f"{b[0]}/KnockDoor", "simpleDoor": f"{b[0]}/PlainDoor"} for i, b in enumerate(BUILDINGS)]
    return [
        coin_handler(),
        {"name": "PlayerLevel", "components": [{"type": "PlayerLevelSlider", "levelSlider": "HUD/PlayerLevelPanel/Bar",
                                                 "levelText": "HUD/PlayerLevelPanel/LevelText"}]},
        {"name": "DayClock", "components": [{"type": "DayTimerManager", "dayText": "HUD/TimePanel/DayText",
                                              "timerText": "HUD/TimePanel/TimerText"}]},
        {"name": "GameController", "components": [{"type": "Game_Controller",
                                                    "firstPersonController": "FirstPersonController"}]},
        {"name": "TrashParent"},
        {"name": "TrashSpawner", "components": [{"type": "TrashSpawner", "allTrashData": levels, "trashParent": "TrashParent",
                                                  "binInHandPos": "FirstPersonController/Joint/PlayerCamera/BinInHand"}]},
        {"name": "InteractionSystem", "components": [{"type": "InteractionSystem",
                                                       "cameraTransform": "FirstPersonController/Joint/PlayerCamera",
                                                       "holdParent": "FirstPersonController/Joint/PlayerCamera/HoldPosition",
                                                       "hoverPanel": "HUD/HoverPanel", "interactionRange": 3,
                                                       "pickupLayer": ["Pickup"], "npcLayer": ["NPC"], "doorLayer": ["Door"],
                                                       "machineCashLayer": ["MachineCash"], "moneyBagLayer": ["MoneyBag"],
                                                       "pickButton": "HUD/PickButton", "dropButton": "HUD/DropButton",
                                                       "throwButton": "HUD/ThrowButton"}]},
        {"name": "GameManager", "components": [{"type": "GameManager", "allLevelTrashData": levels, "levelHandler": handlers,
                                                 "objective": "HUD/ObjectivePanel/ObjectiveText",
                                                 "player": "FirstPersonController", "canvas": "HUD", "trashSpawner": "TrashSpawner",
                                                 "allOwners": [f"Owners/{b[0]}Owner" for b in BUILDINGS],
                                                 "resetPosition": level_player_start(0)["position"]}]},
        {"name": "TrashPickup", "components": [{"type": "TrashPickup",
                                                 "playerCamera": "FirstPersonController/Joint/PlayerCamera",
                                                 "pickupRange": 5, "raycastBlockingLayers": TRASH_RAY_LAYERS,
                                                 "pickupButton": "HUD/PickupButton", "addBinPopUp": "HUD/AddBinPopUp",
                                                 "pointArrow": "HUD/PointArrow",
                                                 "binInHandPos": "FirstPersonController/Joint/PlayerCamera/BinInHand",
                                                 "moveDuration": 0.6, "arcHeight": 0.8,
                                                 "trashCounterText": "HUD/TrashCounter/CounterText",
                                                 "trashLeftText": "HUD/TrashCounter/LeftText",
                                                 "trashPoint": "DumpSite/BigBin/DumpPoint"}]},
    ]


def environment():
    """Late-afternoon sun: warm, but high and strong enough that the street reads bright, with a
    generous sky-blue ambient so shaded fronts stay colourful rather than brown. That much light
    burns pale stone white, so the scene is exposed down: the pavement keeps its tiles."""
    return [
        {"name": "Sun", "rotation": [34, -55, 0],
         "components": [{"type": "Light", "color": [1.0, 0.90, 0.74, 1], "intensity": 1.9, "shadows": True}]},
        {"name": "Atmosphere", "components": [{"type": "RenderSettings", "ambientColor": [0.80, 0.78, 0.80, 1], "fog": True,
                                                "fogColor": [0.98, 0.86, 0.72, 1], "fogStartDistance": 45,
                                                "fogEndDistance": 180, "sky": True,
                                                "skyTopColor": [0.34, 0.62, 0.94, 1],
                                                "skyHorizonColor": [0.99, 0.88, 0.74, 1], "cloudCover": 0.3,
                                                "exposure": 0.7}]},
    ]


def trash_template(kind):
    size, fill, collider = TRASH_KINDS[kind]
    # The glowing ring on the ground around the piece, a little wider than it.
    radius = round(max(size[0], size[2]) / 2 + 0.12, 3)
    halo = {"name": "Halo", "position": [0, round(-size[1] / 2 + 0.005, 3), 0], "scale": [radius, 1, radius],
            "components": [model("Trash/Halo", shadows=False)]}
    return {"name": kind, "layer": "Trash", "tag": "Trash",
            "components": [model(f"Trash/{kind}"), box_collider(collider),
                           {"type": "Trash", "basketFillValue": fill},
                           {"type": "Outline", "enabled": False, "outlineColor": [1, 1, 1, 1], "outlineWidth": 4}],
            "children": [halo]}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def main():
    scene = {"objects": environment() + street_town.objects() +
             [loose_items(), guide_markers(), player(), hud()] + managers() + [guide()] + inventory() +
             ads_objects() +
             [{"template": "@Templates/SoundManager"}]}
    street_screens.add_to(scene)
    street_people.populate(scene)
    write(os.path.join(ASSETS, "scenes", "Trash.json"), scene)
    for level in range(len(BUILDINGS)):
        write(os.path.join(ASSETS, "resources", "GameAssets", "Levels", f"Level{level}.json"), level_data(level))
    for kind in TRASH_KINDS:
        write(os.path.join(ASSETS, "resources", "Templates", "Trash", f"{kind}.json"), trash_template(kind))
    write(os.path.join(ASSETS, "resources", "Templates", "BagView.json"), bag_view_template())
    for name in BAGS:
        write(os.path.join(ASSETS, "resources", "GameAssets", "Items", f"{name}.json"),
              {"type": "ItemData", "itemName": name, "icon": f"@Sprites/Bags/{name}", "sliderValue": 0})


if __name__ == "__main__":
    main()
