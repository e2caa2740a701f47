#!/usr/bin/env python3
"""The look the ad and consent kits draw their cards in, taken from ui_style.py so those cards
match the game's own screens: the rounded panel and button skins, the palette and the Display face.
Writes assets/resources/UI/OverlayStyle.json; run it again after changing the style."""

import json
import os

from ui_style import BLUE, BUTTON_LIP, CARD, GOLD, GREEN, GREY, MENU_BOX, RED, SKIN_BORDERS, UI_SPRITES, WHITE

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "resources", "UI", "OverlayStyle.json")


def overlay_style():
    return {"type": "OverlayStyle",
            "panel": f"{UI_SPRITES}/Panel", "panelBorder": SKIN_BORDERS["Panel"],
            "button": f"{UI_SPRITES}/Button", "buttonBorder": SKIN_BORDERS["Button"], "buttonLip": BUTTON_LIP,
            "headingFont": "Display",
            "dim": [0, 0, 0, 0.7], "card": MENU_BOX, "inset": CARD, "text": WHITE, "accent": GOLD,
            "primary": GREEN, "secondary": GREY, "closeButton": RED, "caption": WHITE, "banner": BLUE}


if __name__ == "__main__":
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as out:
        json.dump(overlay_style(), out, indent=1)
        out.write("\n")
