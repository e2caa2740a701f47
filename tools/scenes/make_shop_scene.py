#!/usr/bin/env python3
"""Writes the shop mode's square: assets/scenes/Weed.json, the garden shop's items, their icons and
hand models, the shop's row and slot templates and the mode's objectives. The first start sends
the player to the money bag in its bin; its cash pays for a visit to the garden shop's counter."""
import os

import play_world
import shop_items
import street_people
import street_screens
from asset_files import ASSETS, write
from play_hud import (TEXT, coin_handler, coin_panel, crosshair, hover_panel, objective_backdrop, objective_focus_area,
                      objective_panel, popup, touch_controls)
from street_ads import banner_off_in_play
from ui_style import (BLUE, CARD, GOLD, GREEN, GREY, HUD_PANEL, MENU_BOX, RED, button, call, filled, hide, label,
                      pad_shortcut, panel, text_key, ui)
from world_parts import CASH_OUTLINE, box_collider, model

BAG_SPOT = (-8, 0, 6)
SHOP_SPOT = (8, 0, 8)
OBJECTIVES = ["Find the money bag in the bin and take the cash", "Visit the garden shop and buy something for your garden"]
SLOT_COUNT = 6


def shop_model(name, shadows=True):
    """Draws a model of tools/art/make_shop.py ("Counter" is Models/Shop/Counter.glb)."""
    return model(f"Shop/{name}", shadows=shadows)


def prop(name, model_name, position, size=None, center=None, rotation=0, **extra):
    """A model standing in the square; with a size it is solid, a box of that size about center."""
    components = [shop_model(model_name)]
    if size:
        components.append(box_collider(size, center or [0, size[1] / 2, 0]))
    obj = {"name": name, "position": position, "components": components}
    if rotation:
        obj["rotation"] = [0, rotation, 0]
    obj.update(extra)
    return obj


def square():
    children = [{"name": "Ground", "position": [0, -0.5, 0], "components": [box_collider([60, 1, 60])]},
                {"name": "Paving", "components": [shop_model("SquarePaving", shadows=False)]}]
    for name, position, rotation in (("WallNorth", [0, 0, 14], 0), ("WallSouth", [0, 0, -14], 180),
                                     ("WallEast", [14, 0, 0], 90), ("WallWest", [-14, 0, 0], -90)):
        children.append(prop(name, "Wall", position, [30, 3, 0.4], rotation=rotation))
    for i, (x, z) in enumerate(((-4, -6), (4, -6), (0, 2))):
        children.append(prop(f"Planter{i}", "Planter", [x, 0, z], [1.6, 0.6, 1.6]))
    # Seed crates and spare pots by the stall: the shop's stock spilling into the square.
    for i, (x, z, turn) in enumerate(((4.6, 5.8, 10), (5.3, 6.3, -25), (11.6, 6.0, 15))):
        children.append(prop(f"Crate{i}", "Crate", [x, 0, z], [0.6, 0.4, 0.45], rotation=turn))
    for i, (x, z) in enumerate(((4.4, 6.9), (11.8, 7.0), (12.3, 6.6))):
        children.append(prop(f"Pot{i}", "Pot", [x, 0, z]))
    return {"name": "Square", "children": children}


def money_bag():
    """The bin whose lid opens as the player walks up; the bag rises out of it and can be taken."""
    x, _, z = BAG_SPOT
    lid = {"name": "Lid", "position": [0, 1.2, 0.5], "children": [
        {"name": "Panel", "position": [0, 0.04, -0.5], "components": [shop_model("MoneyBagLid")]}]}
    bag = {"name": "CashBag", "layer": "MoneyBag", "position": [0, 0.85, 0],
           "components": [shop_model("MoneyBag"), {"type": "MeshCollider", "enabled": False}, CASH_OUTLINE]}
    return {"name": "MoneyBagBin", "position": [x, 0, z], "rotation": [0, 180, 0],
            "components": [{"type": "BagCash", "cashBag": "MoneyBagBin/CashBag", "cashOutline": "MoneyBagBin/CashBag",
                            "cashCollider": "MoneyBagBin/CashBag", "moveDistance": 0.6, "duration": 0.5}],
            "children": [
                {"name": "Body", "components": [shop_model("MoneyBagBin")]},
                lid, bag,
                # A volume to walk into: rays pass through it.
                {"name": "Area", "layer": "Ignore Raycast", "position": [0, 1, 0],
                 "components": [box_collider([4, 2, 4], trigger=True),
                                {"type": "MoneyBagArea", "binCap": "MoneyBagBin/Lid", "openAngle": 60}]}]}


def shop_building():
    x, _, z = SHOP_SPOT
    keeper = street_people.person("StoreKeeper", 3, [0, 0, 1.6], [
        {"type": "PatrollingNPC", "npcType": "WeedShopOwner", "pointA": "GardenShop/KeeperPost", "pointB": "GardenShop/KeeperPost"},
        {"type": "NPCInteraction", "npcData": "@GameAssets/NPC/WeedStore"},
        {"type": "WeedShopOwner", "agent": "GardenShop/StoreKeeper", "patrollingNPC": "GardenShop/StoreKeeper"}], rotation=180)
    # The models face the square (the stall opens to -z); the walls and the counter keep their boxes.
    return {"name": "GardenShop", "position": [x, 0, z], "children": [
        prop("Stall", "Stall", [0, 0, 1], rotation=180),
        {"name": "Back", "position": [0, 2, 3], "components": [box_collider([8, 4, 0.3], [0, 0, 0])]},
        {"name": "SideL", "position": [-4, 2, 1], "components": [box_collider([0.3, 4, 4], [0, 0, 0])]},
        {"name": "SideR", "position": [4, 2, 1], "components": [box_collider([0.3, 4, 4], [0, 0, 0])]},
        prop("Counter", "Counter", [0, 0, 0.4], [4, 1, 0.8], rotation=180),
        prop("Shelf", "Shelf", [0, 0, 2.55], rotation=180),
        {"name": "KeeperPost", "position": [0, 0, 1.6]},
        keeper,
        {"name": "Counter Area", "layer": "Ignore Raycast", "position": [0, 1, -1.2],
         "components": [box_collider([4, 2, 2.4], trigger=True), {"type": "ShopTrigger", "interactionPrompt": "HUD/ShopPrompt"}]}]}


def locations():
    """The markers the objective points the player to; one is shown at a time: a ring on the
    ground and an arrow turning over it."""
    def marker(name, spot):
        return {"name": name, "position": [spot[0], 0.03, spot[2] - 2.5], "scale": [1.25, 1, 1.25],
                "components": [model("Town/SpotMarker", shadows=False)],
                "children": [{"name": "Arrow", "position": [0, 3, 2], "scale": [1.6, 2.0, 1.6],
                              "components": [model("Town/Arrow", shadows=False),
                                             {"type": "Turntable", "degreesPerSecond": 120},
                                             {"type": "ArrowPointer", "moveDirection": "Y", "moveDistance": 0.25,
                                              "duration": 0.45}]}]}
    return {"name": "Locations", "children": [marker("MoneyBag", BAG_SPOT), marker("Shop", SHOP_SPOT)]}


def player():
    body = play_world.player()
    body["position"], body["rotation"] = [0, 0, -9], [0, 0, 0]
    fpc = next(c for c in body["components"] if c["type"] == "FirstPersonController")
    del fpc["destination"]
    camera = body["children"][0]["children"][0]
    camera["children"] = [child for child in camera["children"] if child["name"] == "HoldPosition"]
    return body


def row_template(name, fields, with_icon):
    """A shop or cart row: 0 name, 1 price, 2 button, then the icon for shop rows."""
    add_or_remove = ("Add", GREEN) if with_icon else ("X", RED)
    # The button and the name leave room for a translation longer than English.
    children = [ui("Name", [0, 0.5], [120 if with_icon else 16, 0], [200, 84 if with_icon else 60],
                   [label("", TEXT, alignment="MiddleLeft")], pivot=[0, 0.5]),
                ui("Price", [1, 0.5], [-170 if with_icon else -125, 0], [100, 60], [label("", TEXT, GOLD, display=True)]),
                button("Button", [-65 if with_icon else -45, 0], [110 if with_icon else 70, 70], add_or_remove[1],
                       add_or_remove[0], font=TEXT, anchor=[1, 0.5])]
    if with_icon:
        children.append(ui("Icon", [0, 0.5], [60, 0], [96, 96], [{"type": "Image", "raycastTarget": False}]))
    return {"name": name, "layer": "UI", "components": [{"type": "UIRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                          "pivot": [0.5, 1], "sizeDelta": fields}, panel(CARD)],
            "children": children}


def slot_template():
    return {"name": "ShopSlot", "layer": "UI",
            "components": [{"type": "UIRect", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [120, 120]},
                           panel([1, 1, 1, 0.15]),
                           {"type": "InventorySlot", "icon": "ShopSlot/Icon", "useButton": "ShopSlot",
                            "clickHighlight": "ShopSlot/Highlight"}, {"type": "Button"}],
            "children": [
                {"name": "Highlight", "layer": "UI", "active": False,
                 "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [10, 10]},
                                panel(GOLD[:3] + [0.6], raycast=False)]},
                ui("Icon", [0.5, 0.5], [0, 0], [96, 96], [{"type": "Image", "raycastTarget": False}])]}


def shop_panel():
    tab = GREY
    # 1040 units across: the narrowest canvas (a portrait phone) is 1080.
    cash_panel = ui("CashPanel", [0.5, 0.5], [0, -50], [1000, 680], [], [
        ui("Items", [0, 1], [270, 0], [540, 680], [{"type": "StackLayout", "step": [0, -112]}], pivot=[0.5, 1]),
        ui("CartTitle", [1, 1], [-200, -25], [400, 50], [label("Cart", 36, GOLD, display=True)]),
        ui("Cart", [1, 1], [-200, -60], [400, 400], [{"type": "StackLayout", "step": [0, -76]}], pivot=[0.5, 1]),
        ui("Total", [1, 0], [-200, 200], [380, 60], [label("$0.00", 40, GOLD, display=True)]),
        button("Purchase", [-300, 110], [190, 80], GREEN, "Purchase", font=TEXT, anchor=[1, 0]),
        button("Clear", [-100, 110], [180, 80], GREY, "Clear", font=TEXT, anchor=[1, 0])])
    free_panel = ui("FreePanel", [0.5, 0.5], [0, -50], [1000, 680], [], [
        ui("Text", [0.5, 0.5], [0, 0], [900, 200], [label("Free seeds are on the cash shelf today: look for the $0 packet!", 36)])],
        active=False)
    less_cash = ui("LessCashPanel", [0.5, 0.5], [0, 0], [700, 300], [panel(CARD)], [
        ui("Text", [0.5, 0.5], [0, 40], [640, 140], [label("Not enough cash. Take fewer items or find more coins.", 36)]),
        button("Close", [0, 55], [200, 80], GREEN, "OK", hide("HUD/ShopPanel/LessCashPanel"), font=TEXT,
               anchor=[0.5, 0])],
        active=False)
    return ui("ShopPanel", [0.5, 0.5], [0, -60], [1040, 820], [panel(MENU_BOX),
              {"type": "Shop", "cashPanel": "HUD/ShopPanel/CashPanel", "freePanel": "HUD/ShopPanel/FreePanel",
               "cashButton": "HUD/ShopPanel/CashTab", "freeButton": "HUD/ShopPanel/FreeTab"}], [
        ui("Title", [0.5, 1], [130, -45], [440, 84], [label("Garden Shop", 40, GOLD, display=True)]),
        button("CashTab", [110, -45], [180, 64], tab, "Cash", [call("HUD/ShopPanel", "Shop.OpenCashPanel")], font=TEXT,
               anchor=[0, 1]),
        button("FreeTab", [300, -45], [180, 64], tab, "Free", [call("HUD/ShopPanel", "Shop.OpenFreePanel")], font=TEXT,
               anchor=[0, 1]),
        button("Close", [-50, -45], [70, 70], RED, "X", [call("ShopManager", "ShopManager.ToggleShop", False)],
               anchor=[1, 1]),
        cash_panel, free_panel, less_cash], active=False)


def hud():
    right_column = -190
    hud = {"name": "HUD", "layer": "UI",
           "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "screenMatchMode": "ShorterSide"},
                          {"type": "MainMenuUI", "objectPanel": "HUD/ObjectivePanel", "cashPanel": "HUD/CoinPanel",
                           "cf2Panel": "HUD/TouchControls"},
                          {"type": "ObjectivePanelHighlighter", "parentImage": "HUD/ObjectiveBackdrop",
                           "panelTransform": "HUD/ObjectivePanel", "objectiveText": "HUD/ObjectivePanel/ObjectiveText",
                           "objectiveData": "@GameAssets/WeedObjectives", "focusArea": "HUD/ObjectiveFocusArea"},
                          {"type": "PopupManager", "popupPanel": "HUD/Popup", "popupText": "HUD/Popup/Text"}],
           "children": [
               touch_controls(),
               objective_backdrop(),
               objective_focus_area(),
               coin_panel(),
               objective_panel(),
               crosshair(),
               hover_panel(),
               # At the counter: a button to tap on a touch screen, the key to press on a keyboard.
               ui("ShopPrompt", [0.5, 0.5], [0, -150], [560, 100],
                  [{"type": "ControlHint", "touchHint": "HUD/ShopPrompt/Tap", "keyboardHint": "HUD/ShopPrompt/Keys",
                    "keyboardLabel": "HUD/ShopPrompt/Keys/Text", "keyboardText": "Press {0} to shop", "control": "Use"}], [
                      pad_shortcut(button("Tap", [0, 0], [360, 100], GREEN, "Tap To Shop",
                                          [call("ShopManager", "ShopManager.ToggleShop", True)], font=40),
                                   "HUD/ShopPrompt/Tap", "A"),
                      ui("Keys", [0.5, 0.5], [0, 0], [560, 80], [panel(HUD_PANEL, raycast=False)],
                         [filled("Text", "Press E to shop", 40)], active=False)], active=False),
               # The one action button the interaction ray shows for whatever it is looking at.
               pad_shortcut(button("PickButton", [right_column, 250], [300, 110], BLUE, "Use", font=40, active=False,
                                   anchor=[1, 0]),
                            "HUD/PickButton", "A"),
               ui("InventoryUI", [0.5, 0], [0, 90], [6 * 130 + 20, 140], [panel(HUD_PANEL)], [
                   ui("Grid", [0, 0.5], [0, 0], [6 * 130, 130], [{"type": "StackLayout", "start": [75, 0], "step": [130, 0]}],
                      pivot=[0, 0.5])]),
               shop_panel(),
               popup()]}
    street_people.add_conversation(hud)
    hud["components"][-1]["shopCloseButton"] = "HUD/ShopPanel/Close"
    return hud


def managers():
    return [
        play_world.game_controller(),
        coin_handler(mode="weed"),
        {"name": "WeedGameManager", "components": [{"type": "WeedGameManager", "locations": [
            {"locationName": "MoneyBag", "locationObject": "Locations/MoneyBag"},
            {"locationName": "Shop", "locationObject": "Locations/Shop"}]}]},
        {"name": "WeedInventoryManager", "components": [{"type": "WeedInventoryManager", "inventoryUI": "HUD/InventoryUI",
                                                         "inventoryGrid": "HUD/InventoryUI/Grid",
                                                         "inventorySlotTemplate": "@Templates/Shop/ShopSlot", "slotCount": SLOT_COUNT}]},
        {"name": "ShopManager", "components": [{"type": "ShopManager", "shopPanel": "HUD/ShopPanel",
                                                "itemContainer": "HUD/ShopPanel/CashPanel/Items",
                                                "itemButtonTemplate": "@Templates/Shop/ItemRow",
                                                "lessCashPanel": "HUD/ShopPanel/LessCashPanel",
                                                "cartListContainer": "HUD/ShopPanel/CashPanel/Cart",
                                                "cartItemTemplate": "@Templates/Shop/CartRow",
                                                "totalText": "HUD/ShopPanel/CashPanel/Total",
                                                "purchaseButton": "HUD/ShopPanel/CashPanel/Purchase",
                                                "clearButton": "HUD/ShopPanel/CashPanel/Clear",
                                                "closeShopButton": "HUD/ShopPanel/Close", "shopItems": shop_items.shop_items()}]},
        {"name": "ObjectPooler", "components": [{"type": "ObjectPooler", "pools": shop_items.pools(), "holdParent": "ObjectPooler"}]},
        play_world.interaction_system(),
    ]


def main():
    scene = {"objects": play_world.environment() +
             [square(), money_bag(), shop_building(), locations(), player(), hud()] +
             managers() + [{"template": "@Templates/SoundManager"}, banner_off_in_play()]}
    street_screens.add_pause_to(scene, "The garden shop waits for you")
    write(os.path.join(ASSETS, "scenes", "Weed.json"), scene)
    resources = os.path.join(ASSETS, "resources")
    write(os.path.join(resources, "GameAssets", "WeedObjectives.json"), {"type": "ObjectiveData",
                                                                          "objectiveTexts": [text_key(t) for t in OBJECTIVES]})
    write(os.path.join(resources, "Templates", "Shop", "ItemRow.json"), row_template("ItemRow", [540, 104], True))
    write(os.path.join(resources, "Templates", "Shop", "CartRow.json"), row_template("CartRow", [400, 70], False))
    write(os.path.join(resources, "Templates", "Shop", "ShopSlot.json"), slot_template())
    shop_items.write_all()


if __name__ == "__main__":
    main()
