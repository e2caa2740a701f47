"""The panels behind the main menu's buttons and the pause screen's settings: settings (toggles,
look sensitivity, quality, resolution, frame rate, pages, the controls page), written into a scene by the menu and
street generators. Each panel takes the path of its own object, so the same panel serves both
scenes. Their sprites are painted by tools/art/paint_ui_sprites.py."""
import os

from asset_files import ASSETS, write
from ui_style import (BLUE, BUTTON_LIP, CARD, GOLD, GREEN, GREY, LIGHT, MENU_BOX, RED, STRETCH, button, call,
                      dialog_box, label, label_colour_on, node, panel, rect, set_active, skin, text, text_key, title)
from world_parts import model

SETTINGS_SPRITES = "Sprites/Settings"


def slider(name, pos, size, root, lowest, highest, start):
    path = f"{root}/{name}"
    return node(name, [rect([0.5, 0.5], pos, size), skin("Bar", [0, 0, 0, 0.35]),
                       {"type": "Slider", "minValue": lowest, "maxValue": highest, "value": start, "fillRect": f"{path}/Fill",
                        "handleRect": f"{path}/HandleArea/Handle"}], [
        node("Fill", [STRETCH, skin("Bar", GREEN, raycast=False)]),
        node("HandleArea", [STRETCH], [
            node("Handle", [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [44, 24]},
                            {"type": "Image", "sprite": "@Sprites/UI/JoystickKnob", "raycastTarget": False}])])])


def stepper(name, y, caption, root, value):
    """A caption, a previous button, the value's label and a next button on one row."""
    return node(name, [rect([0.5, 0.5], [0, y], [900, 90])], [
        node("Caption", [rect([0.5, 0.5], [-320, 0], [260, 80]), label(caption, 38, LIGHT)]),
        button("Prev", [-140, 0], [90, 80], GREY, "<", [], font=44),
        node("Value", [rect([0.5, 0.5], [110, 0], [390, 80]), label(value, 36)]),
        button("Next", [360, 0], [90, 80], GREY, ">", [], font=44)])


def settings_steppers(root):
    """The quality and text size steppers' components for the settings panel at `root`. They go
    on an always active object of the scene: they put the player's stored choices in force when
    the scene starts, not only once the settings are first opened."""
    box = f"{root}/Box"
    return [{"type": "GraphicQualityManager", "prevButton": f"{box}/Quality/Prev", "nextButton": f"{box}/Quality/Next",
             "qualityLabel": f"{box}/Quality/Value"},
            {"type": "TextSizeManager", "prevButton": f"{box}/TextSize/Prev", "nextButton": f"{box}/TextSize/Next",
             "sizeLabel": f"{box}/TextSize/Value"}]


# The controls page's rows: (control as the game names it, or None for a fixed row; what it does;
# its key when fixed; mouse; pad). The keys of the rebindable rows come from the game.
CONTROL_ROWS = [
    ("MoveForward", "Walk forward", None, "", "Left stick"),
    ("MoveBack", "Walk back", None, "", "Left stick"),
    ("MoveLeft", "Walk left", None, "", "Left stick"),
    ("MoveRight", "Walk right", None, "", "Left stick"),
    ("Run", "Run", None, "", "Stick click"),
    ("Jump", "Jump", None, "", "Y"),
    ("Use", "Open the shop", None, "", "A"),
    ("Back", "Pause and back", None, "", "B, Start"),
    (None, "Look around", "", "Right button", "Right stick"),
    (None, "Press a button", "", "Left click", "A"),
    (None, "Drop", "", "Left click", "X"),
    (None, "Open the trunk", "", "Left click", "LB"),
    (None, "Switch bags", "", "Left click", "RB"),
]


def controls_page(root):
    """The controls page at object path `root`, over the settings box; its Back closes it."""
    def row(i, entry):
        control, action, key, mouse, pad = entry
        y = 300 - i * 50
        cells = [node("Action", [rect([0.5, 0.5], [-350, 0], [330, 46]), label(action, 30, LIGHT)])]
        if control:
            cells.append(button("Key", [-100, 0], [160, 46], GREY, "", [call(root, "ControlsPage.ChooseKey", control)],
                                font=30))
        else:
            cells.append(node("Key", [rect([0.5, 0.5], [-100, 0], [160, 46]), label(key, 30)]))
        # Wide enough for a translation half as long again as the English.
        cells += [node("Mouse", [rect([0.5, 0.5], [140, 0], [300, 46]), label(mouse, 30)]),
                  node("Pad", [rect([0.5, 0.5], [410, 0], [230, 46]), label(pad, 30)])]
        return node(f"Row{i}", [rect([0.5, 0.5], [0, y], [1060, 48])], cells)

    box = f"{root}/Box"
    header = node("Header", [rect([0.5, 0.5], [0, 345], [1000, 40])], [
        node(name, [rect([0.5, 0.5], [x, 0], [w, 40]), label(name, 30, GOLD)])
        for name, x, w in (("Key", -100, 160), ("Mouse", 140, 300), ("Pad", 410, 230))])
    rows = [row(i, entry) for i, entry in enumerate(CONTROL_ROWS)]
    children = [title("Title", [0, 400], [600, 70], "Controls", 54), header] + rows + [
        node("Message", [rect([0.5, 0.5], [0, -320], [900, 46]), label("", 30, GOLD)]),
        button("Invert", [-320, -395], [300, 80], BLUE, "Invert look: Off", [call(root, "ControlsPage.ToggleInvertLook")],
               font=30),
        button("Reset", [0, -395], [260, 80], GREY, "Defaults", [call(root, "ControlsPage.ResetToDefaults")], font=34),
        button("Back", [320, -395], [260, 80], RED, "Back", [set_active(root, False)], font=40)]
    page = {"type": "ControlsPage", "invertLabel": f"{box}/Invert/Label", "messageLabel": f"{box}/Message",
            "rows": [{"control": entry[0], "keyLabel": f"{box}/Row{i}/Key/Label"}
                     for i, entry in enumerate(CONTROL_ROWS) if entry[0]]}
    return node(root.rsplit("/", 1)[-1], [STRETCH, page], dialog_box([1060, 900], children), active=False)


def settings_panel(root, back_calls, name="Settings"):
    """The settings box at object path `root`; Back runs `back_calls`. Its quality stepper's
    components are `settings_steppers(root)`, for the caller to place."""
    def toggle(setting, x):
        return node(setting, [rect([0.5, 0.5], [x, 0], [220, 150])], [
            node("Caption", [rect([0.5, 0.5], [0, 40], [220, 76]), label(setting, 34, LIGHT)]),
            node("Switch", [rect([0.5, 0.5], [0, -30], [128, 56]),
                            {"type": "Image", "sprite": f"@{SETTINGS_SPRITES}/On"},
                            {"type": "Button", "onClick": [call(root, "SettingScreen.ButtonClicked", setting)]}])])

    def page(label_text, x, method):
        return button(label_text.replace(" ", ""), [x, -332], [280, 80], GREY, label_text,
                      [call(root, f"SettingScreen.{method}")], font=34)

    box = f"{root}/Box"
    children = [
        title("Title", [0, 385], [900, 90], "Settings", 60),
        node("Toggles", [rect([0.5, 0.5], [0, 250], [900, 150])],
             [toggle("Music", -345), toggle("Sound", -115), toggle("Haptics", 115), toggle("Captions", 345)]),
        node("Sensitivity", [rect([0.5, 0.5], [0, 100], [900, 110])], [
            node("Caption", [rect([0.5, 0.5], [-320, 0], [260, 80]), label("Look", 38, LIGHT)]),
            slider("Slider", [60, 0], [440, 40], f"{box}/Sensitivity", 0.5, 5, 2),
            node("Value", [rect([0.5, 0.5], [370, 0], [120, 80]), label("2.0", 38)])]),
        stepper("Quality", -10, "Quality", box, "Medium"),
        stepper("Resolution", -100, "Screen", box, ""),
        stepper("TextSize", -190, "Text size", box, "100%"),
        node("Fps", [rect([0.5, 0.5], [0, -262], [600, 50]), label("", 32, GOLD)]),
        page("Privacy", -300, "PrivacyPolicy"), page("Terms", 0, "TermsAndConditions"), page("Rate us", 300, "RateUs"),
        button("Back", [0, -420], [280, 80], RED, "Back", back_calls, font=40),
        button("ControlsButton", [300, -420], [280, 80], BLUE, "Controls", [set_active(f"{root}/Controls", True)],
               font=34),
    ]
    components = [
        STRETCH,
        {"type": "SettingScreen", "mainMenu": True, "sensitivitySlider": f"{box}/Sensitivity/Slider",
         "valueLabel": f"{box}/Sensitivity/Value", "Music_btn": f"{box}/Toggles/Music/Switch",
         "Sound_btn": f"{box}/Toggles/Sound/Switch", "Haptics_btn": f"{box}/Toggles/Haptics/Switch",
         "Captions_btn": f"{box}/Toggles/Captions/Switch",
         "OnSprite": f"@{SETTINGS_SPRITES}/On", "OffSprite": f"@{SETTINGS_SPRITES}/Off"},
        {"type": "ScreenResolutionManager", "prevResButton": f"{box}/Resolution/Prev",
         "nextResButton": f"{box}/Resolution/Next", "resolutionLabel": f"{box}/Resolution/Value"},
        {"type": "FrameRateAndFPSDisplay", "targetFPS": 60, "fpsText": f"{box}/Fps"},
    ]
    return node(name, components, dialog_box([1000, 960], children) + [controls_page(f"{root}/Controls")], active=False)


# ---- Daily reward ------------------------------------------------------------------------------

DAILY_SPRITES = "Sprites/DailyReward"
# (kind, coins) per day: every day pays coins, the week's last the most.
DAILY_ITEMS = [("Coins", 100), ("Cash", 150), ("Coins", 200), ("Cash", 300), ("Coins", 400), ("Cash", 500),
               ("Coins", 1000)]


def daily_reward(root, controller, hours=24):
    """The daily-bonus dialog at `root` and its Daily_Reward component, which lives on the always
    active `controller` object so its closing step outlives the dialog."""
    box = f"{root}/Box"
    tiles, days = [], []
    for i, (item, coins) in enumerate(DAILY_ITEMS):
        row, col = divmod(i, 4)
        x = (col - (1.5 if row == 0 else 1)) * 220
        y = 200 - row * 270  # room under each tile for its amount
        path = f"{box}/Days/Day{i}"
        tiles.append(node(f"Day{i}", [rect([0.5, 0.5], [x, y], [200, 200]),
                                      {"type": "Image", "sprite": f"@{DAILY_SPRITES}/Day"},
                                      {"type": "Button", "onClick": [call(controller, "Daily_Reward.ButtonId", i),
                                                                     call(controller, "Daily_Reward.StartCounter", hours)]}],
                          [node("Amount", [rect([0.5, 0.5], [0, -125], [200, 44]), label("", 34, GOLD, display=True)]),
                           node("Caption", [rect([0.5, 0.5], [0, -72], [200, 50]), label("", 34)])]))
        days.append({"selected_Item": item, "bonus_Quantity": coins, "bonus_Button": path,
                     "bonus_day_string": f"Day {i + 1}", "bonus_day_Text": f"{path}/Caption",
                     "bonus_Quantity_Text": f"{path}/Amount",
                     "noraml_Sprite": f"@{DAILY_SPRITES}/Day", "claim_Sprite": f"@{DAILY_SPRITES}/Claimed",
                     "reward_Sprite": "@Sprites/UI/Coin"})
    dialog = f"{root}/Result"
    result = node("Result", [STRETCH], [
        node("Dim", [STRETCH, {"type": "Image", "color": [0, 0, 0, 0.6]}]),
        node("Box", [rect([0.5, 0.5], [0, 0], [820, 560]), panel(CARD)], [
            node("Picture", [rect([0.5, 0.5], [0, 170], [120, 120]), {"type": "Image", "raycastTarget": False}]),
            title("Heading", [0, 60], [780, 90], "", 56, GOLD),
            text("Description", [0, -70], [780, 170], "", 34, LIGHT),
            button("OK", [0, -205], [260, 90], GREEN, "OK", [call(controller, "Daily_Reward.ButtonClicked", "OK")],
                   font=42)])], active=False)
    dialog_panel = node(root.split("/")[-1], [STRETCH], dialog_box([1000, 900], [
        title("Title", [0, 385], [900, 90], "Daily reward", 60),
        node("Days", [STRETCH], tiles),
        text("Claim", [0, -300], [900, 70], "Tap today's tile to claim it", 40, GOLD),
        text("Timer", [0, -300], [900, 70], "", 38, LIGHT),
        button("Back", [0, -395], [280, 80], RED, "Back", [call(controller, "Daily_Reward.ButtonClicked", "Back")],
               font=40)]) + [result], active=False)
    component = {"type": "Daily_Reward", "Daily_Bonus_Dialouge": root, "Reward_Dialouge": dialog,
                 "Dialouge_Text_Heading": f"{dialog}/Box/Heading", "Dialouge_Text_Description": f"{dialog}/Box/Description",
                 "Reward_Image": f"{dialog}/Box/Picture", "claim_reward_text": f"{box}/Claim",
                 "timer_text": f"{box}/Timer", "ref_Get_Daily_Bonus": days}
    return dialog_panel, component


# ---- Car and hand selection --------------------------------------------------------------------

# (template, shown name, price, unlocked, speed, handling, braking); the model is Models/Cars/<template>
CARS = [("CurbRunner", "Curb Runner", 0, True, 160, 5, 5),
        ("StreetSweeper", "Street Sweeper", 25000, False, 120, 3, 7),
        ("DumpHauler", "Dump Hauler", 50000, False, 140, 4, 6),
        ("NightRacer", "Night Racer", 100000, False, 320, 8, 8)]
# (template, shown name, skin colour, price, unlocked)
HANDS = [("BareHand", "Bare hand", [0.87, 0.66, 0.52], 0, True),
         ("WorkGlove", "Work glove", [0.90, 0.45, 0.12], 5000, False),
         ("RubberGlove", "Rubber glove", [0.95, 0.85, 0.20], 15000, False),
         ("SteelHand", "Steel hand", [0.62, 0.66, 0.72], 25000, False)]
# Where the preview rig stands in the main menu; the camera looks at it from (0, 1.6, -6).
CAR_SPOT = [0, 1.15, 0.5]
HAND_SPOT = [0, 1.98, -3.6]  # the middle of the open space between the title and the name


# The middle of the hand model (fingers forward, the forearm running back and down from the palm).
HAND_MIDDLE = [0, -0.08, -0.15]


def hand_model(name, scale, active=True, centred=False, tint=None):
    """The hand and forearm model under one child (the part the chosen skin tints), turning about
    the palm, or about its middle when centred (a preview on a turntable)."""
    arm = {"name": "Arm", "scale": [scale] * 3, "components": [model("Hand", shadows=False)]}
    if tint:
        arm["components"][0]["color"] = tint + [1]
    if centred:
        arm["position"] = [-v * scale for v in HAND_MIDDLE]
    obj = {"name": name, "children": [arm]}
    if not active:
        obj["active"] = False
    return obj


def car_model(name):
    """A turning car: its model stands on the spot, nose forward."""
    return {"name": name, "components": [{"type": "Turntable", "degreesPerSecond": 25}],
            "children": [{"name": "Body", "components": [model(f"Cars/{name}", shadows=False)]}]}


def spark():
    return {"name": "Spark", "components": [{"type": "ParticleSystem", "burstCount": 40, "lifetime": 0.8,
                                             "minStartSpeed": 2, "maxStartSpeed": 5, "spreadAngle": 70,
                                             "startSize": 0.08, "startColor": [1, 0.85, 0.3, 1],
                                             "endColor": [1, 0.4, 0.1, 0], "destroyWhenDone": True}]}


def write_selection_assets():
    res = os.path.join(ASSETS, "resources")
    for name, *_ in CARS:
        write(os.path.join(res, "Templates", "Cars", f"{name}.json"), car_model(name))
    write(os.path.join(res, "Templates", "Effects", "Spark.json"), spark())
    for name, _, tint, *_ in HANDS:
        write(os.path.join(res, "Materials", "Hands", f"{name}.json"), {"type": "Material", "shader": "Standard",
                                                                       "color": tint + [1]})
        write(os.path.join(res, "Templates", "Hands", f"{name}.json"), hand_model(name, 1, tint=tint))
    write(os.path.join(res, "GameAssets", "CharacterSelection.json"), {"type": "CharacterSelction", "cars": [
        {"vehicleName": text_key(shown), "playerCar": f"@Templates/Cars/{name}", "maxSpeed": speed, "maxHandling": handling,
         "maxBraking": braking, "unlocked": unlocked, "price": price, "Spark": "@Templates/Effects/Spark"}
        for name, shown, price, unlocked, speed, handling, braking in CARS]})
    write(os.path.join(res, "GameAssets", "HandSelection.json"), {"type": "HandSelection", "hands": [
        {"handName": text_key(shown), "playerHand": f"@Templates/Hands/{name}", "handMaterial": f"@Materials/Hands/{name}",
         "unlocked": unlocked, "price": price} for name, shown, _, price, unlocked in HANDS]})


def preview_framing(canvas_path):
    """For the menu camera: its field of view follows the canvas at `canvas_path`, so the preview
    keeps to the panels' open middle in portrait as in landscape."""
    return {"type": "PreviewFraming", "canvas": canvas_path, "referenceFieldOfView": 60}


def preview_rig():
    """The 3D stage of the selection panels, tagged "Player" for the hand panel: the hand model is
    its sixth child (hidden until the hand panel shows it), the spots before it."""
    return {"name": "Preview", "tag": "Player", "children": [
        {"name": "KeyLight", "rotation": [35, -30, 0], "components": [{"type": "Light", "intensity": 0.95}]},
        {"name": "Ambient", "components": [{"type": "RenderSettings", "ambientColor": [0.38, 0.40, 0.44, 1]}]},
        {"name": "CarSpot", "position": CAR_SPOT, "rotation": [0, 150, 0]},
        {"name": "SparkSpot", "position": [CAR_SPOT[0], CAR_SPOT[1] - 0.2, CAR_SPOT[2] - 1.5]},
        {"name": "HandSpot", "position": HAND_SPOT},
        dict(hand_model("Hand", 2.4, active=False, centred=True), position=HAND_SPOT, rotation=[-10, 0, 0],
             components=[{"type": "Turntable", "degreesPerSecond": 30}])]}


def bar(name, y, caption, root, highest):
    path = f"{root}/{name}"
    return node(name, [rect([0.5, 0.5], [0, y], [900, 40])], [
        node("Caption", [rect([0.5, 0.5], [-300, 0], [240, 40]), label(caption, 30, LIGHT)]),
        node("Bar", [rect([0.5, 0.5], [80, 0], [480, 22]), skin("Bar", [0, 0, 0, 0.35]),
                     {"type": "Slider", "interactable": False, "maxValue": highest, "fillRect": f"{path}/Bar/Fill"}],
             [node("Fill", [STRETCH, skin("Bar", GOLD, raycast=False)])])])


def shop_panel(root, heading, entries, target, kind, back_calls, extra_buttons=(), bars=(), coins=False):
    """A selection panel: the preview shows through its open middle; the name, bars, buy, select
    and ad buttons and a row of item buttons sit below, coins and Back at the top."""
    box = f"{root}/Box"
    method = "SelectCar" if kind == "Car" else "SelectHand"
    row = []
    for i, shown in enumerate(entries):
        # 30 units is 20 px at 1280x720; the widest name ("Street Sweeper") still fits on one line.
        x = (i - (len(entries) - 1) / 2) * 248
        row.append(node(f"Item{i}", [rect([0.5, 0.5], [x, -415], [240, 70]), panel(MENU_BOX),
                                     {"type": "Button", "onClick": [call(root, f"{target}.{method}", i)]}], [
            node("Highlight", [rect([0.5, 0.5], [0, 0], [252, 82]), panel(GOLD, raycast=False)], active=False),
            node("Face", [rect([0.5, 0.5], [0, 0], [232, 62]), panel(raycast=False)]),
            node("Label", [STRETCH, label(shown, 30)])]))
    buy = buy_button([call(root, f"{target}.Buy{kind}")])
    children = [
        # Tall enough to hold the top stat bar under the name.
        node("Strip", [rect([0.5, 0.5], [0, -305], [1000, 290]), panel([0.08, 0.12, 0.24, 0.85])]),
        title("Title", [0, 405], [600, 80], heading, 54),
        button("Back", [-410, 405], [170, 70], RED, "Back", back_calls, font=34),
        title("Name", [0, -120], [800, 70], "", 46),
        buy,
        button("Select", [0, -320], [300, 80], GREEN, "Select", back_calls, font=36, active=False),
        button("Ad", [170, -320], [300, 80], BLUE, "Watch ad", [call(root, f"{target}.WatchAdToUnlock")], font=36),
        node("Items", [STRETCH], row),
    ] + [bar(name, y, caption, box, highest) for name, y, caption, highest in bars] + list(extra_buttons)
    if coins:  # the wallet's label: one panel shows it
        children += [node("CoinsCaption", [rect([0.5, 0.5], [300, 405], [160, 60]), label("Coins", 32, LIGHT)]),
                     node("Coins", [rect([0.5, 0.5], [430, 405], [160, 60]), label("0", 36, GOLD, display=True)])]
    return node(root.split("/")[-1], [STRETCH], [node("Box", [rect([0.5, 0.5], [0, 0], [1000, 900])], children)],
                active=False)


def buy_button(calls):
    """Buy with the item's price on its face: "Buy" on the left, the price (set by the panel) on the right."""
    buy = button("Buy", [-170, -320], [300, 80], GOLD, "Buy", calls, font=36)
    def side(left, right):
        return {"type": "UIRect", "anchorMin": [left, 0], "anchorMax": [right, 1], "anchoredPosition": [0, BUTTON_LIP / 2],
                "sizeDelta": [0, -BUTTON_LIP]}
    buy["children"][0]["components"][0] = side(0, 0.42)
    buy["children"].append(node("Price", [side(0.38, 1), label("", 34, label_colour_on(GOLD), display=True)]))
    return buy


def coins_panel(root):
    """What a purchase short of coins opens over its panel: the coins missing and the rewarded ad
    that unlocks the item instead; Back returns to the panel."""
    box = f"{root}/Box"
    return node(root.split("/")[-1], [STRETCH, {"type": "CoinsMenu", "missingText": f"{box}/Missing",
                                                "watchAdButton": f"{box}/WatchAd"}], dialog_box([820, 460], [
        title("Title", [0, 150], [760, 90], "Not enough coins", 58, GOLD),
        text("Missing", [0, 50], [760, 70], "", 42, LIGHT),
        text("Hint", [0, -20], [760, 60], "Watch an ad to unlock it now", 34, LIGHT),
        button("WatchAd", [-160, -140], [300, 100], BLUE, "Watch ad", [], font=40),
        button("Back", [160, -140], [300, 100], GREY, "Back", [call(root, "CoinsMenu.Close")], font=40)]), active=False)


def car_panel(root, back_calls, coins_menu, extra_buttons=()):
    box = f"{root}/Box"
    panel = shop_panel(root, "Cars", [shown for _, shown, *_ in CARS], "CharacterSelectionDifferentPos", "Car",
                       back_calls, extra_buttons,
                       bars=[("Speed", -185, "Speed", 350), ("Handling", -220, "Handling", 10),
                             ("Braking", -255, "Braking", 10)], coins=True)
    panel["components"].append({
        "type": "CharacterSelectionDifferentPos", "carSpawnLocations": ["Preview/CarSpot"] * len(CARS),
        "particleSpawnLocation": "Preview/SparkSpot", "vehicleNameText": f"{box}/Name",
        "CarPriceText": f"{box}/Buy/Price", "selectCarButton": f"{box}/Select", "buyCarButton": f"{box}/Buy",
        "coinsMenu": coins_menu, "rewardBtn": f"{box}/Ad", "speedBar": f"{box}/Speed/Bar",
        "handlingBar": f"{box}/Handling/Bar", "brakeBar": f"{box}/Braking/Bar",
        "characters_Buttons": [{"character_Image": f"{box}/Items/Item{i}", "click_Image": f"{box}/Items/Item{i}/Highlight"}
                               for i in range(len(CARS))]})
    return panel


def hand_panel(root, back_calls, coins_menu):
    box = f"{root}/Box"
    panel = shop_panel(root, "Hands", [shown for _, shown, *_ in HANDS], "HandSelectionDiffPos", "Hand", back_calls)
    panel["components"].append({
        "type": "HandSelectionDiffPos", "handNameText": f"{box}/Name", "HandPriceText": f"{box}/Buy/Price",
        "selectHandButton": f"{box}/Select", "buyHandButton": f"{box}/Buy", "coinsMenu": coins_menu,
        "rewardBtn": f"{box}/Ad",
        "hands_Buttons": [{"hand_Image": f"{box}/Items/Item{i}", "click_Image": f"{box}/Items/Item{i}/Highlight"}
                          for i in range(len(HANDS))]})
    return panel


def first_person_hand():
    """The player's own hand in the street, holding the bin from above; it wears the chosen skin."""
    return dict(hand_model("Hand", 1.2), position=[0.24, -0.21, 0.6], rotation=[-10, -20, 0],
                components=[{"type": "SelectedHandSkin"}])
