#!/usr/bin/env python3
"""Writes the trash-mode street: assets/scenes/Trash.json, its five level data assets and the
trash templates. The street is laid out here in code so positions stay consistent between the
scene, the level data and the markers; run it again after changing the layout."""
import os

import street_people
import street_screens
import street_town
from asset_files import ASSETS, write
from play_hud import (MARGIN, TEXT, coin_handler, coin_panel, crosshair, hover_panel, objective_backdrop,
                      objective_focus_area, objective_panel, popup, touch_controls)
from play_world import environment, game_controller, interaction_system, player
from street_ads import ads_objects
from street_layout import BUILDING_FRONT, BUILDINGS, DUMP_SITE_X, PAVEMENT_HEIGHT, ground_height, level_player_start
from ui_style import (BLUE, GOLD, GREEN, GREY, HUD_PANEL, MENU_BOX, ORANGE, RED, STRETCH, button, call, hide, icon,
                      inset, label, node, pad_shortcut, panel, skin, stretched, text_key, ui)
from world_parts import box_collider, mesh, model, outline, pose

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


def loose_items():
    """Things to pick, carry, drop and throw: they roll and fall on their own rigid bodies."""
    items = []
    for i, (x, z) in enumerate(((-27, -6.0), (-26, 5.2), (-4, -5.8))):
        items.append({"name": f"Cone{i}", "layer": "Pickup", "position": [x, PAVEMENT_HEIGHT + 0.3, z],
                      "components": [mesh("Cylinder", [0.35, 0.6, 0.35], [0.95, 0.45, 0.10, 1]), box_collider([0.35, 0.6, 0.35]),
                                     {"type": "Rigidbody", "mass": 1.5}, outline()]})
    # Off the spots where levels lay their trash, so a crate never hides a piece.
    for i, (x, z) in enumerate(((-20, -5.5), (38.5, 5.4))):
        items.append({"name": f"Crate{i}", "layer": "Pickup", "position": [x, PAVEMENT_HEIGHT + 0.25, z],
                      "components": [mesh("Box", [0.5, 0.5, 0.5], [0.62, 0.45, 0.27, 1]), box_collider([0.5, 0.5, 0.5]),
                                     {"type": "Rigidbody", "mass": 4}, outline()]})
    items.append({"name": "Ball", "layer": "Pickup", "position": [-31, 0.2, -2.0],
                  "components": [mesh("Sphere", [0.4, 0.4, 0.4], [0.90, 0.15, 0.20, 1]),
                                 {"type": "SphereCollider", "radius": 0.2}, {"type": "Rigidbody", "mass": 0.4}, outline()]})
    return {"name": "LooseItems", "children": items}


def bag_slots(prefix, count, spacing, hint=None):
    """The bag slots of a panel. A pad's RB taps the first bag there is (the open trunk's first);
    `hint`, the path of a line saying so, shows while a pad is in use."""
    def slot(i):
        shortcut = {"type": "PadShortcut", "padButton": "RightShoulder"}
        if hint:
            shortcut["glyph"] = hint
        return ui(f"{prefix}{i}", [0, 0.5], [90 + i * spacing, 0], [150, 150], [panel([1, 1, 1, 0.14]), shortcut])
    return [slot(i) for i in range(count)]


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
    pointer = arrow("Arrow", [640, 240], GOLD)
    pointer.pop("active")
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


def hud():
    trunk_calls = [call("HUD", "InventoryManager.ActivateTruckPanel", True)] + hide("HUD/AddBinPopUp", "HUD/PointArrow")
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
                       [node("Fill", [STRETCH, skin("Bar", GOLD, raycast=False)])], pivot=[0.5, 0]),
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
                pad_shortcut(button("PickupButton", [right_column, 110], [300, 120], GREEN, "Pick up", font=44, active=False,
                                    anchor=[1, 0]), "HUD/PickupButton", "A"),
                pad_shortcut(button("PickButton", [right_column, 250], [300, 110], BLUE, "Use", font=40, active=False,
                                    anchor=[1, 0]), "HUD/PickButton", "A"),
                pad_shortcut(button("DropButton", [right_column, 385], [300, 100], GREY, "Drop", active=False, anchor=[1, 0]),
                             "HUD/DropButton", "X"),
                button("ThrowButton", [right_column, 510], [300, 100], ORANGE, "Throw", active=False, anchor=[1, 0]),
                ui("MainPanel", [0, 0], [MARGIN, MARGIN], [500, 180], [panel(HUD_PANEL)],
                   bag_slots("MainSlot", 3, 160), pivot=[0, 0]),
                trunk_hint(),
                pad_shortcut(button("TrunkButton", [640, 130], [160, 110], ORANGE, "Trunk", trunk_calls, anchor=[0, 0]),
                             "HUD/TrunkButton", "LeftShoulder"),
                guide_line("TrashHint", "Walk to the marked trash, look at it and tap Pick up"),
                guide_line("DumpHint", "Walk to the dumping area at the end of the street"),
                guide_line("EmptyHint", "Tap a bag to empty it into the dump"),
                guide_line("CashHint", "Bags empty! Take your cash from the machine"),
                # The add-bag prompt says what to do in both cases (no bag in the panel, every bag
                # full); the trunk button or its own close control put it away.
                ui("AddBinPopUp", [0.5, 1], [0, -190], [400, 110], [panel(RED, raycast=False)],
                   [stretched("Text", [0, 0], [1, 1], [-40, 0], [-100, 0], [label("No bag has room. Open the Trunk.", TEXT)]),
                    button("Close", [-50, 0], [70, 70], RED, "X", hide("HUD/AddBinPopUp", "HUD/PointArrow"), anchor=[1, 0.5])],
                   pivot=[0.5, 1], active=False),
                # Over the first slot: the first bag taken from the trunk always lands there.
                arrow("DumpArrow", [130, 262], GREEN),
                arrow("PointArrow", [640, 240], GOLD),
                # The level opens with it: the day clock runs from the player's own start.
                ui("StartBanner", [0.5, 0.5], [0, -120], [600, 220], [panel(MENU_BOX, raycast=False)], [
                    ui("Title", [0.5, 1], [0, -60], [560, 90], [label("A new day on the street", 36, display=True)]),
                    pad_shortcut(button("Start", [0, 55], [220, 80], GREEN, "Start",
                                        [call("DayClock", "DayTimerManager.StartTimerFromButton")] + hide("HUD/StartBanner"),
                                        font=40, anchor=[0.5, 0]), "HUD/StartBanner/Start", "A")]),
                ui("TrunkPanelParent", [0.5, 0.5], [0, 0], [760, 420], [panel(MENU_BOX)], [
                    ui("TrunkPanel", [0.5, 0.5], [0, -20], [720, 260], [{"type": "TrunkPanel", "pointingArrow":
                                                                          "HUD/TrunkPanelParent/TrunkPanel/Arrow"}],
                       bag_slots("TrunkSlot", 3, 220, hint="HUD/TrunkPanelParent/PadHint") +
                       [ui("Arrow", [0, 0.5], [90, 135], [48, 64], [icon("Arrow", GOLD),
                                                                   {"type": "ArrowPointer", "moveDirection": "Y",
                                                                    "moveDistance": 14, "duration": 0.45}], active=False)]),
                    ui("Title", [0.5, 1], [-30, -47], [580, 80], [label("Trunk: tap a bag to take it", 36, display=True)]),
                    ui("PadHint", [0, 0], [130, 40], [220, 44], [label("RB takes a bag", 30, GOLD)], active=False),
                    pad_shortcut(button("Close", [-50, -45], [70, 70], RED, "X",
                                        [call("HUD", "InventoryManager.ActivateTruckPanel", False)], anchor=[1, 1]),
                                 "HUD/TrunkPanelParent/Close", "LeftShoulder")], active=False),
                popup(),
                # Last, so it covers everything while the level fades out and in.
                {"name": "Fader", "layer": "UI",
                 "components": [STRETCH, {"type": "Image", "color": [0, 0, 0, 1]}, {"type": "CanvasGroup"},
                                {"type": "ImageFader", "fadeDuration": 0.5}]},
            ]}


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
                 "children": [node("Bar", [STRETCH, {"type": "Image", "color": [0.25, 0.70, 0.30, 1], "raycastTarget": False}])]},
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
        game_controller(),
        {"name": "TrashParent"},
        {"name": "TrashSpawner", "components": [{"type": "TrashSpawner", "allTrashData": levels, "trashParent": "TrashParent",
                                                  "binInHandPos": "FirstPersonController/Joint/PlayerCamera/BinInHand"}]},
        interaction_system(dropButton="HUD/DropButton", throwButton="HUD/ThrowButton"),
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


def trash_template(kind):
    size, fill, collider = TRASH_KINDS[kind]
    # The glowing ring on the ground around the piece, a little wider than it.
    radius = round(max(size[0], size[2]) / 2 + 0.12, 3)
    halo = {"name": "Halo", "position": [0, round(-size[1] / 2 + 0.005, 3), 0], "scale": [radius, 1, radius],
            "components": [model("Trash/Halo", shadows=False)]}
    return {"name": kind, "layer": "Trash", "tag": "Trash",
            "components": [model(f"Trash/{kind}"), box_collider(collider),
                           {"type": "Trash", "basketFillValue": fill},
                           outline()],
            "children": [halo]}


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
