#!/usr/bin/env python3
"""Writes the scenes around play: the consent step (assets/scenes/Consent.json), the splash
(Splash.json), the main menu (MainMenu.json) with its intro timeline, and the three loading
styles under resources/Loading Screens/. Run it again after changing a layout."""
import os

from asset_files import ASSETS, write
from menu_panels import (car_panel, coins_panel, daily_reward, hand_panel, preview_framing, preview_rig, settings_panel,
                         settings_steppers, write_selection_assets)
from street_ads import ad_managers
from ui_style import (BLUE, GOLD, GREEN, GREY, LIGHT, MENU_BOX, ORANGE, RED, STRETCH, button, call, canvas, dialog_box,
                      label, node, panel, rect, skin, text, text_key, title, WHITE)
from world_parts import model

BACKDROP = [0.10, 0.16, 0.30, 1]  # behind full-screen menus

# The street's five levels, as the level list shows them.
LEVEL_NAMES = ["Shop street", "Library row", "Restaurant corner", "Garage lane", "House end"]

# States of the main menu: (name, kind). "LevelSelection" is the mode screen's second step.
PLACEHOLDERS = [("Cash", "Cash"), ("Trunk", "Trunk"),
                ("Mobile", "Mobile"), ("RewardAdPanel", "RewardAdPanel")]


def menu(method, arg):
    return call("Menu", f"MainMenuController.{method}", arg)


def camera(clear):
    return {"name": "MenuCamera", "tag": "MainCamera", "position": [0, 1.6, -6],
            "components": [{"type": "Camera", "fieldOfView": 60, "clearColor": clear}, {"type": "AudioListener"}]}


def registry():
    return {"name": "GameController", "components": [{"type": "Game_Controller"}]}


# ---- Consent and splash ------------------------------------------------------------------------

def consent_scene():
    # The consent manager of the ad layer takes the place of LoadSceneOnStart here: it asks for
    # consent and then loads "Splash" itself.
    return {"objects": [
        camera([0.10, 0.12, 0.16, 1]), registry(),
        {"name": "UMPManager", "components": [{"type": "UMPManager"}, {"type": "RequestATTDirect"}]},
        canvas("Canvas", [title("Title", [0, 0], [1000, 160], "Curbside", 110)]),
    ]}


def splash_scene():
    return {"objects": [
        camera([0.10, 0.12, 0.16, 1]), registry(),
        {"name": "Loading", "components": [{"type": "AdvancedLoadingController"}]},
        {"name": "Splash", "components": [{"type": "Splash", "loading_screen": "Loading"}]},
        canvas("Canvas", [node("Background", [STRETCH, {"type": "Image", "color": BACKDROP}]),
                          title("Title", [0, 60], [1000, 160], "Curbside", 110, GOLD),
                          text("Tagline", [0, -60], [1000, 70], "Clean streets, full pockets", 42, LIGHT)]),
    ]}


# ---- Main menu ---------------------------------------------------------------------------------

def main_panel():
    exit_call = [menu("NoOverlay", "Exit")]
    return node("MainMenu", [STRETCH], [
        title("Title", [0, 330], [1000, 150], "Curbside", 120, GOLD),
        text("Tagline", [0, 240], [1000, 60], "Clean the street, cash the bags", 38, LIGHT),
        button("Play", [-135, 110], [250, 120], GREEN, "Play", [menu("Overlay", "ModeSelection")], font=56),
        button("Settings", [-135, -25], [250, 100], BLUE, "Settings",
               [menu("NoOverlay", "Settings"), call("Menu/Settings", "SettingScreen.ShowInterstitialAd")], font=40),
        button("Shop", [135, -25], [250, 100], ORANGE, "Cars", [menu("Overlay", "Shop")], font=40),
        button("Free", [-135, -140], [250, 100], BLUE, "Daily", [menu("NoOverlay", "Free")], font=40),
        button("Exit", [135, -140], [250, 100], RED, "Exit", exit_call, font=40),
        button("RewardButton", [0, -255], [520, 90], GOLD, "Watch an ad: +50 coins", [], font=36, active=False),
        button("Privacy", [-330, -380], [300, 80], GREY, "Privacy", [menu("PrivacyPolicy", None)], font=34),
        button("MoreGames", [0, -380], [300, 80], GREY, "More games", [menu("MoreGames", None)], font=34),
        button("RateUs", [330, -380], [300, 80], GREY, "Rate us", [menu("RateUs", None)], font=34),
    ])


def shop_run_button():
    """The shop mode's way in: the mode screen keeps its continue disabled for it, so this one
    chooses the mode (which the square and the way home read) and loads the square behind its
    loading style, as the mode screen's continue does for the street."""
    return button("ShopRun", [135, 110], [250, 120], GOLD, "Shop run",
                  [call("Menu", "ModeSelection.SelectWeed"), call("Loading", "AdvancedLoadingController.StartLoading", "Weed"),
                   call("Menu", "ModeSelection.ShowInterstitialAd")], font=48)


def shop_run_hint():
    """Under the mode cards while the shop is highlighted: where it starts instead."""
    return node("StartsFromTheMenu", [rect([0.5, 0.5], [-230, -235], [900, 72])],
                [node("Label", [STRETCH, label("The shop starts from the main menu: tap Shop run", 32, GOLD)])])


def status_bar():
    """Coins at the top left, the player level and its bar at the top right, over the backdrop."""
    def pill(name, anchor, x, children):
        return node(name, [rect(anchor, [x, -60], [330, 90]), panel([0.06, 0.09, 0.18, 0.85])], children)
    coins = pill("Coins", [0, 1], 200, [
        node("Icon", [rect([0.5, 0.5], [-115, 0], [64, 64]), {"type": "Image", "sprite": "@Sprites/UI/Coin",
                                                                "raycastTarget": False}]),
        node("Count", [rect([0.5, 0.5], [20, 0], [200, 70]), label("0", 44, GOLD, display=True)])])
    coins["components"].append({"type": "CoinBalanceLabel", "balanceText": "Menu/MainMenu/Coins/Count"})
    level_root = "Menu/MainMenu/PlayerLevel"
    level = pill("PlayerLevel", [1, 1], -200, [
        node("Text", [rect([0.5, 0.5], [0, 18], [310, 44]), label("Player Level 0", 32, WHITE, display=True)]),
        node("Bar", [rect([0.5, 0.5], [0, -22], [280, 18]), skin("Bar", [1, 1, 1, 0.18]),
                     {"type": "Slider", "interactable": False, "maxValue": 100, "fillRect": f"{level_root}/Bar/Fill"}],
             [node("Fill", [STRETCH, skin("Bar", GOLD, raycast=False)])])])
    level["components"].append({"type": "PlayerLevelSlider", "levelSlider": f"{level_root}/Bar",
                                "levelText": f"{level_root}/Text"})
    return [coins, level]


def mode_panel():
    def mode_card(name, x, words, hint, method):
        return node(name, [rect([0.5, 0.5], [x, 60], [420, 380]), panel(MENU_BOX),
                           {"type": "Button", "onClick": [call("Menu", f"ModeSelection.{method}")]}], [
            node("Highlight", [rect([0.5, 0.5], [0, 0], [440, 400]), panel(GOLD, raycast=False)], active=False),
            node("Face", [rect([0.5, 0.5], [0, 0], [404, 364]), panel(raycast=False)]),
            title("Title", [0, 90], [400, 80], words, 52, GOLD),
            text("Hint", [0, -40], [380, 150], hint, 34, LIGHT)])
    return node("ModeSelection", [STRETCH, {"type": "Image", "color": BACKDROP}], [
        title("Title", [0, 380], [1000, 100], "Choose a mode", 64),
        mode_card("Trash", -230, "Trash", "Pick up the street, dump the bags", "SelectTrash"),
        mode_card("Weed", 230, "Shop", "Take the cash, buy at the counter", "SelectWeed"),
        button("Continue", [140, -260], [360, 110], GREEN, "Continue", [menu("Overlay", "LevelSelection")], font=48),
        button("Back", [-260, -260], [240, 110], GREY, "Back", [menu("Overlay", "MainMenu")], font=44),
    ], active=False)


# The menu's street drifts past the camera, its road at the preview car's wheels so the car panel
# shows the car standing on it. Rows wrap after WRAP metres; fog hides where they come back.
BACKDROP_FLOOR = 1.13
BACKDROP_WRAP = 96
BACKDROP_KINDS = ["Block0", "Block3", "Shop", "Block1", "House", "Block2", "Restaurant", "Block4"]


def street_backdrop():
    """What the main menu shows behind its buttons: a slow drive down a street at dusk."""
    def drifting(name, wrap, behind, children, speed=1.5):
        return {"name": name, "components": [{"type": "ScrollingBackdrop", "metresPerSecond": speed, "wrapLength": wrap,
                                              "behindZ": behind}], "children": children}
    spacing = BACKDROP_WRAP / len(BACKDROP_KINDS)
    buildings, lamps = [], []
    for side, x, turn in (("Left", -8, 90), ("Right", 8, -90)):
        for i, kind in enumerate(BACKDROP_KINDS if side == "Left" else BACKDROP_KINDS[::-1]):
            z = 2 + i * spacing + (spacing / 2 if side == "Right" else 0)
            buildings.append({"name": f"{side}{i}", "position": [x, 0, z], "rotation": [0, turn, 0],
                              "children": [{"name": "Facade", "position": [0, 0, -4.5],
                                            "components": [model(f"Town/{kind}", shadows=False)]}]})
        for i in range(4):
            lamps.append({"name": f"Lamp{side}{i}", "position": [x * 0.7, 0.15, 8 + i * BACKDROP_WRAP / 4],
                          "rotation": [0, turn, 0], "components": [model("Town/LampPost", shadows=False)]})
    # Two road pieces end to end (the model is 170 m long); one that is wholly behind goes ahead.
    road = [{"name": f"Road{i}", "position": [-0.5, 0, 70 + 170 * i], "rotation": [0, -90, 0],
             "components": [model("Town/Street", shadows=False)]} for i in range(2)]
    return {"name": "Backdrop", "position": [0, BACKDROP_FLOOR, 0], "children": [
        {"name": "Sky", "components": [{"type": "RenderSettings", "ambientColor": [0.45, 0.48, 0.52, 1], "fog": True,
                                        "fogColor": [0.42, 0.30, 0.38, 1], "fogStartDistance": 30,
                                        "fogEndDistance": 85, "sky": True, "skyTopColor": [0.06, 0.08, 0.20, 1],
                                        "skyHorizonColor": [0.42, 0.30, 0.38, 1], "cloudCover": 0.2}]},
        {"name": "Ground", "position": [0, -0.5, 60],
         "components": [{"type": "MeshRenderer", "mesh": "Box", "size": [200, 1, 200], "color": [0.30, 0.40, 0.25, 1],
                         "castShadows": False}]},
        drifting("Road", 340, -95, road), drifting("Buildings", BACKDROP_WRAP, -18, buildings),
        drifting("Lamps", BACKDROP_WRAP, -14, lamps)]}


def level_panel():
    entries = []
    for i, name in enumerate(LEVEL_NAMES):
        y = 250 - i * 105
        entries.append(node(f"Level{i}", [rect([0.5, 0.5], [0, y], [760, 90]), panel(MENU_BOX),
                                          {"type": "Button", "onClick": [call("Menu", "LevelManager.SelectLevel", i)]}], [
            node("Highlight", [rect([0.5, 0.5], [0, 0], [780, 100]), panel(GOLD, raycast=False)], active=False),
            node("Face", [rect([0.5, 0.5], [0, 0], [748, 80]), panel(raycast=False)]),
            text("Name", [-60, 0], [560, 70], f"{i + 1}. {name}", 40),
            node("Lock", [rect([0.5, 0.5], [300, 0], [140, 64]), panel(RED, raycast=False)],
                 [node("Label", [STRETCH, label("Locked", 30, display=True)])])]))
    return node("LevelSelection", [STRETCH, {"type": "Image", "color": BACKDROP}], [
        title("Title", [0, 380], [1000, 100], "Choose a level", 64),
        node("Levels", [STRETCH], entries),
        button("Continue", [140, -330], [360, 110], GREEN, "Start", [call("Menu", "ModeSelection.ContinueGame")],
               font=48),
        node("LockedText", [rect([0.5, 0.5], [0, -245], [1000, 56]), label("", 32, GOLD)], active=False),
        button("Back", [-260, -330], [240, 110], GREY, "Back", [menu("Overlay", "ModeSelection")], font=44),
    ], active=False)


def greetings_panel():
    return node("Greetings", [STRETCH], dialog_box([860, 520], [
        title("Title", [0, 180], [800, 124], "Welcome to Curbside!", 60, GOLD),
        text("Text", [0, 20], [780, 180], "Pick up the trash, empty the bags at the dump and take your cash.", 40, LIGHT),
        button("Ok", [0, -170], [300, 100], GREEN, "Let's go", [menu("Overlay", "MainMenu")], font=44)]),
        active=False)


def exit_panel():
    return node("Exit", [STRETCH], dialog_box([820, 440], [
        title("Title", [0, 110], [760, 100], "Leave the street?", 58),
        button("Yes", [-170, -90], [280, 110], RED, "Yes", [call("Menu", "ExitScreen.YesBtn_OnClick")], font=48),
        button("No", [170, -90], [280, 110], GREEN, "No", [call("Menu", "ExitScreen.NoBtn_OnClick")], font=48)]),
        active=False)


def placeholder(name):
    titles = {"Trunk": "Trunk",
              "Mobile": "Phone", "RewardAdPanel": "Reward"}
    return node(name, [STRETCH], dialog_box([820, 460], [
        title("Title", [0, 130], [760, 100], titles[name], 58),
        text("Text", [0, 10], [760, 100], "Coming in a later update", 40, LIGHT),
        button("Back", [0, -130], [280, 100], GREY, "Back", [menu("Overlay", "MainMenu")], font=44)]), active=False)


def intro():
    """A title card over the menu, with its skip button, both shown by the timeline."""
    skip = button("Skip", [-40, 40], [200, 90], GREY, "Skip", [call("Menu", "TimeLineManager.SkipTimeline")], font=40,
                  active=False, anchor=(1, 0), pivot=[1, 0])
    return [node("IntroCard", [STRETCH, {"type": "Image", "color": BACKDROP}], [
                title("Title", [0, 0], [1000, 160], "Curbside", 120, GOLD),
                text("Tagline", [0, -110], [1000, 70], "Another day on the street", 44, GOLD)], active=False),
            skip]


def intro_timeline():
    return {"type": "TimelineAsset", "tracks": [
        {"name": "IntroCard", "active": [{"start": 0, "end": 2.5}]},
        {"name": "Skip", "active": [{"start": 0, "end": 2.5}]}]}


def level_entries():
    return [{"level_Name": text_key(name), "level_Image": f"Menu/LevelSelection/Levels/Level{i}",
             "click_Image": f"Menu/LevelSelection/Levels/Level{i}/Highlight",
             "lock_Image": f"Menu/LevelSelection/Levels/Level{i}/Lock"} for i, name in enumerate(LEVEL_NAMES)]


def main_menu_scene():
    states = [("MainMenu", "MainMenu"), ("ModeSelection", "ModeSelection"), ("LevelSelection", "ModeSelection"),
              ("Greetings", "Greetings"), ("Exit", "Exit"), ("Settings", "Settings"), ("Free", "Free"),
              ("Shop", "Shop"), ("Hands", "Shop")] + PLACEHOLDERS
    daily_panel, daily = daily_reward("Menu/Free", "Menu")
    to_hands = button("Hands", [410, 405], [170, 70], GREY, "Hands", [menu("Overlay", "Hands")], font=34)
    to_hands["components"][0]["anchoredPosition"] = [-230, 405]
    home = main_panel()
    home["children"] += [shop_run_button()] + status_bar()
    modes = mode_panel()
    weed_highlight = next(c for c in modes["children"] if c["name"] == "Weed")["children"][0]
    weed_highlight["children"] = [shop_run_hint()]
    panels = ([home, modes, level_panel(), settings_panel("Menu/Settings", [menu("Overlay", "MainMenu")]),
               daily_panel, car_panel("Menu/Shop", [menu("Overlay", "MainMenu")], "Menu/Cash", [to_hands]),
               hand_panel("Menu/Hands", [menu("Overlay", "Shop")], "Menu/Cash")] +
              [coins_panel("Menu/Cash")] + [placeholder(name) for name, _ in PLACEHOLDERS if name != "Cash"] + intro() + [greetings_panel(), exit_panel()])
    components = [
        {"type": "MainMenuController", "rewardButton": "Menu/MainMenu/RewardButton",
         "states": [{"name": n, "state": k, "panel": f"Menu/{n}"} for n, k in states],
         "invokeOnEnable": [call("Menu", "TimeLineManager.StartTimeline", 0),
                            call("Menu", "MainMenuController.AdAvailableCheck")]},
        {"type": "ModeSelection", "advancedLoadingController": "Loading", "continueBtn": "Menu/ModeSelection/Continue",
         "modeDataList": [{"mode": "Trash", "clickImage": "Menu/ModeSelection/Trash/Highlight"},
                          {"mode": "Weed", "clickImage": "Menu/ModeSelection/Weed/Highlight"}]},
        {"type": "LevelManager", "ref_Total_Levels": level_entries(), "continueButton": "Menu/LevelSelection/Continue",
         "lockedText": "Menu/LevelSelection/LockedText"},
        {"type": "GreetingsPanel"}, {"type": "HomeScreen"},
        {"type": "ExitScreen", "yesBtn": "Menu/Exit/Box/Yes", "noBtn": "Menu/Exit/Box/No"},
        {"type": "TimeLineManager", "timelines": ["Intro"], "skipButton": "Menu/Skip"},
        daily, *settings_steppers("Menu/Settings"),
    ]
    # No backdrop image: the main menu stands over the drifting street, and the selection panels'
    # 3D preview shows through. The street's sky goes first: the first render settings hold.
    menu_camera = camera(BACKDROP)
    menu_camera["components"].append(preview_framing("Menu"))
    return {"objects": [
        menu_camera, registry(), street_backdrop(), preview_rig(),
        {"name": "CoinHandler", "components": [{"type": "CoinHandler", "coinText": "Menu/Shop/Box/Coins",
                                                "textBaseColor": GOLD}]},
        {"name": "Loading", "components": [{"type": "AdvancedLoadingController"}]},
        {"name": "Intro", "components": [{"type": "PlayableDirector", "playableAsset": "@Timelines/MenuIntro",
                                          "bindings": ["Menu/IntroCard", "Menu/Skip"]}]},
        canvas("Menu", panels, components),
        {"template": "@Templates/SoundManager"},
        # The menus' placements and the unlock ads need the ad layer before the first street.
    ] + ad_managers()}


# ---- Loading styles ----------------------------------------------------------------------------

STYLES = {
    "SplashLoading": ([0.10, 0.12, 0.16, 1], "Curbside", "Getting the street ready", GOLD),
    "TrashLoading": ([0.09, 0.20, 0.14, 1], "Trash day", "Every piece in the bin, every bag to the dump",
                     [0.45, 0.85, 0.40, 1]),
    "WeedLoading": ([0.16, 0.11, 0.20, 1], "Shop run", "Cash in hand, the counter is open", [0.80, 0.55, 0.95, 1]),
    # Out of either mode, back to the menus.
    "HomeLoading": ([0.10, 0.16, 0.30, 1], "Heading home", "Your coins are safe in the wallet", GOLD),
}


def loading_style(name):
    colour, heading, hint, accent = STYLES[name]
    progress = node("Progress", [rect([0.5, 0], [0, 180], [900, 120]), {"type": "CanvasGroup"},
                                 {"type": "LoadingScreenController", "loadingSlider": f"{name}/Progress/Bar",
                                  "progressText": f"{name}/Progress/Percent", "loadingDuration": 0.8,
                                  "fadeInDuration": 0.1, "fadeOutDuration": 0.1, "scene_type": "none"}], [
        node("Bar", [rect([0.5, 0.5], [0, 20], [800, 28]), skin("Bar", [0, 0, 0, 0.35]),
                     {"type": "Slider", "interactable": False, "fillRect": f"{name}/Progress/Bar/Fill"}],
             [node("Fill", [STRETCH, skin("Bar", accent, raycast=False)])]),
        node("Percent", [rect([0.5, 0.5], [0, -35], [300, 56]), label("0%", 40, accent, display=True)])])
    return canvas(name, [node("Background", [STRETCH, {"type": "Image", "color": colour}], [
        title("Title", [0, 120], [1000, 160], heading, 110),
        text("Hint", [0, -10], [1000, 80], hint, 42, LIGHT)]), progress])


def main():
    write_selection_assets()
    write(os.path.join(ASSETS, "scenes", "Consent.json"), consent_scene())
    write(os.path.join(ASSETS, "scenes", "Splash.json"), splash_scene())
    write(os.path.join(ASSETS, "scenes", "MainMenu.json"), main_menu_scene())
    write(os.path.join(ASSETS, "resources", "Timelines", "MenuIntro.json"), intro_timeline())
    for name in STYLES:
        write(os.path.join(ASSETS, "resources", "Loading Screens", f"{name}.json"), loading_style(name))


if __name__ == "__main__":
    main()
