"""The street's in-play screens: the pause button, the pause, level-complete, level-failed and
cut-scene screens under their own canvas above the HUD, the UIManager that switches them, and the
loading controller the HUD's home button goes through. make_trash_scene.py calls add_to(scene).

Taking the cash machine's notes ends a level: the machine tells the screens, which show
"LevelComplete" and move the level list on, while the wallet fades into the next level."""

import street_pests
from menu_panels import first_person_hand, settings_panel, settings_steppers
from ui_style import (BLUE, GOLD, GREEN, GREY, HUD_PANEL, LIGHT, STRETCH, button, call, canvas, dialog_box, node,
                      pad_shortcut, set_active, text, title)

SCREENS = "Screens"
# The settings open over the pause screen, which stays the current state: the world stays stopped.
PAUSE_SETTINGS = f"{SCREENS}/PauseSettings"


def screen(name, heading, lines, buttons=()):
    return node(name, [STRETCH], dialog_box([860, 520], [title("Title", [0, 170], [800, 100], heading, 64, GOLD)] +
                                     [text(f"Line{i}", [0, 60 - i * 70], [800, 64], words, 40, LIGHT)
                                      for i, words in enumerate(lines)] + list(buttons)), active=False)


def ui_manager(state, arg=None):
    return call(SCREENS, f"UIManager.{state}", arg)


def home_button(pos, screen_name=None):
    """The home button; on a screen whose only way on it is (`screen_name`), a pad's A presses it."""
    home = button("Home", pos, [300, 100], GREY, "Home", [call("HUD", "MainMenuUI.HomeBtn_OnClick")], font=44)
    return pad_shortcut(home, f"{SCREENS}/{screen_name}/Box/Home", "A") if screen_name else home


def screens(level_screens=True, pause_top=-180, waiting="The street waits for you"):
    """The pause button and screen with its settings; with level_screens the level's ends and the
    cut scene too. pause_top: where the button hangs below the top right corner."""
    states = [("Play", "Play"), ("Pause", "Pause")]
    if level_screens:
        states += [("LevelComplete", "LevelComplete"), ("LevelFailed", "LevelFailed"), ("Failed", "LevelFailed"),
                   ("CutScene", "CuttScene")]
    cut_bars = [node("Top", [{"type": "UIRect", "anchorMin": [0, 0.88], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                             {"type": "Image", "color": [0, 0, 0, 1]}]),
                node("Bottom", [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 0.12], "sizeDelta": [0, 0]},
                                {"type": "Image", "color": [0, 0, 0, 1]}])]
    children = [
        node("Play", [STRETCH]),
        screen("Pause", "Paused", [waiting], [
            pad_shortcut(button("Resume", [-170, -160], [300, 100], GREEN, "Resume", [ui_manager("SetActiveState", "Play")],
                                font=44), f"{SCREENS}/Pause/Box/Resume", "Start"),
            home_button([170, -160]),
            button("Settings", [0, -40], [300, 90], BLUE, "Settings", [set_active(PAUSE_SETTINGS, True)], font=40)])]
    if level_screens:
        children += [
            screen("LevelComplete", "Level complete!", ["+2000 bonus coins", "The next level is on its way"]),
            screen("LevelFailed", "Level failed", ["Try the street again"], [home_button([0, -160], "LevelFailed")]),
            screen("Failed", "Out of time", ["The day is over"], [home_button([0, -160], "Failed")]),
            node("CutScene", [STRETCH], cut_bars, active=False)]
    children += [
        settings_panel(PAUSE_SETTINGS, [set_active(PAUSE_SETTINGS, False)], name="PauseSettings"),
        pad_shortcut(button("PauseButton", [-40, pause_top], [150, 90], HUD_PANEL, "Pause",
                            [ui_manager("SetActiveState", "Pause")], anchor=(1, 1), pivot=[1, 1]),
                     f"{SCREENS}/PauseButton", "Start"),
    ]
    return canvas(SCREENS, children, [
        {"type": "UIManager", "PauseButton": f"{SCREENS}/PauseButton", "coinHandler": "CoinHandler",
         "states": [{"name": n, "state": k, "panel": f"{SCREENS}/{n}"} for n, k in states]},
        *settings_steppers(PAUSE_SETTINGS)], order=1)


def loading():
    """The controller the HUD's home button loads the menu through."""
    return {"name": "Loading", "components": [{"type": "AdvancedLoadingController"}]}


def add_pause_to(scene, waiting):
    """The pause alone, for a play scene without levels (the shop mode's square)."""
    scene["objects"] += [screens(level_screens=False, pause_top=-40, waiting=waiting), loading()]
    component(scene, "HUD", "MainMenuUI")["advancedLoadingController"] = "Loading"


def component(scene, object_name, component_type):
    for obj in scene["objects"]:
        found = find(obj, object_name)
        if found:
            return next(c for c in found["components"] if c["type"] == component_type)
    raise KeyError(object_name)


def find(obj, name):
    if obj.get("name") == name:
        return obj
    for child in obj.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def add_to(scene):
    scene["objects"] += [screens(), loading()]
    camera = next(found for found in (find(obj, "PlayerCamera") for obj in scene["objects"]) if found)
    camera["children"].append(first_person_hand())
    big_bin = next(found for found in (find(obj, "BigBin") for obj in scene["objects"]) if found)
    street_pests.add_to(scene, big_bin["position"][0])
    component(scene, "HUD", "MainMenuUI")["advancedLoadingController"] = "Loading"
    component(scene, "CashMachine", "MachineCash")["onCashTaken"] = [ui_manager("SetActiveState", "LevelComplete"),
                                                                     ui_manager("NextLevel")]
