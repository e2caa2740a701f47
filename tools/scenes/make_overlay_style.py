#!/usr/bin/env python3
"""The look the ad and consent kits draw their cards in, taken from ui_style.py so those cards
match the game's own screens: the rounded panel and button skins, the palette and the Display face.
Writes assets/resources/UI/OverlayStyle.json; run it again after changing the style."""

import os

from asset_files import ASSETS, write
from ui_style import BLUE, BUTTON_LIP, CARD, GOLD, GREEN, GREY, MENU_BOX, RED, SKIN_BORDERS, UI_SPRITES, WHITE


def overlay_style():
    return {"type": "OverlayStyle",
            "panel": f"{UI_SPRITES}/Panel", "panelBorder": SKIN_BORDERS["Panel"],
            "button": f"{UI_SPRITES}/Button", "buttonBorder": SKIN_BORDERS["Button"], "buttonLip": BUTTON_LIP,
            "headingFont": "Display",
            "dim": [0, 0, 0, 0.7], "card": MENU_BOX, "inset": CARD, "text": WHITE, "accent": GOLD,
            "primary": GREEN, "secondary": GREY, "closeButton": RED, "caption": WHITE, "banner": BLUE}


if __name__ == "__main__":
    write(os.path.join(ASSETS, "resources", "UI", "OverlayStyle.json"), overlay_style())
