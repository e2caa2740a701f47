"""The parts of the play HUD both play scenes show: the touch controls, the wallet and its
manager, the objective and its focus, the crosshair, the hover prompt and the popup."""
from ui_style import GOLD, GREEN, HUD_PANEL, MENU_BOX, STRETCH, button, call, filled, icon, inset, label, panel, stretched, ui

# The HUD is laid out for the smallest canvas it gets: the canvas keeps 1080 units on the screen's
# shorter side, so a 4:3 landscape is 1440x1080 and a 9:16 portrait 1080x1920. Every control
# hangs from a corner 40 units inside the edges (the safe margin), the clusters of the two bottom
# corners fit side by side in 1080 units across, and the left and right columns each stay below
# 560 units up so the top corners keep theirs in 1080 units of height. The middle of the screen
# is left to the view, the crosshair, the hover prompt and the objective's focus.
MARGIN = 40
TEXT = 32  # the smallest text a player reads: 21 px at 1280x720


def touch_controls():
    """The phone's controls: a joystick on the left walks, a drag on the right half looks. First in
    the HUD, so every button above them takes its own taps."""
    return {"name": "TouchControls", "layer": "UI",
            "components": [STRETCH, {"type": "TouchControls", "controller": "FirstPersonController"}],
            "children": [
                {"name": "LookArea", "layer": "UI",
                 "components": [{"type": "UIRect", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "TouchLookArea"}]},
                # Above the bag panel, under the thumb.
                ui("Joystick", [0, 0], [200, 400], [240, 240],
                   [{"type": "Image", "sprite": "@Sprites/UI/JoystickBase", "color": [1, 1, 1, 0.9]},
                    {"type": "TouchJoystick", "knob": "HUD/TouchControls/Joystick/Knob", "radius": 100}],
                   [ui("Knob", [0.5, 0.5], [0, 0], [116, 116], [icon("JoystickKnob")])])]}


def objective_backdrop():
    return {"name": "ObjectiveBackdrop", "layer": "UI", "active": False,
            "components": [STRETCH, {"type": "Image", "color": [0, 0, 0, 0.45]}]}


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
        button("Ok", [0, 55], [200, 80], GREEN, "OK", [call("HUD", "PopupManager.HidePopup")], anchor=[0.5, 0])],
        active=False)


def coin_handler(**fields):
    """The wallet's manager: its label in the coin panel, in gold between the gain and spend flashes."""
    return {"name": "CoinHandler", "components": [dict({"type": "CoinHandler", "coinText": "HUD/CoinPanel/CoinText",
                                                        "coinTextUIRect": "HUD/CoinPanel/CoinText", "textBaseColor": GOLD},
                                                       **fields)]}
