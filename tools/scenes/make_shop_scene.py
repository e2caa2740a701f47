#!/usr/bin/env python3
"""Writes the shop mode's square: assets/scenes/Weed.json, the garden shop's items, their icons and
hand models, the shop's row and slot templates and the mode's objectives. The first start sends
the player to the money bag in its bin; its cash pays for a visit to the garden shop's counter."""
import os

import make_trash_scene as street
import shop_items
import street_people
from make_trash_scene import ASSETS, TEXT, box_collider, button, filled, label, mesh, panel, solid, ui, write
from ui_style import BLUE, CARD, GOLD, GREEN, GREY, HUD_PANEL, MENU_BOX, RED, skin
BAG_SPOT = (-8, 0, 6)
SHOP_SPOT = (8, 0, 8)
OBJECTIVES = ["Find the money bag in the bin and take the cash", "Visit the garden shop and buy something for your garden"]
SLOT_COUNT = 6


def call(target, method, arg=None):
    entry = {"target": target, "call": method}
    if arg is not None:
        entry["arg"] = arg
    return entry


def square():
    children = [solid("Ground", [0, -0.5, 0], [60, 1, 60], [0.42, 0.55, 0.30, 1]),
                {"name": "Paving", "position": [0, 0.005, 0], "components": [mesh("Box", [24, 0.01, 24], [0.66, 0.64, 0.60, 1], shadows=False)]}]
    for name, position, size in (("WallNorth", [0, 1.5, 14], [30, 3, 0.4]), ("WallSouth", [0, 1.5, -14], [30, 3, 0.4]),
                                 ("WallEast", [14, 1.5, 0], [0.4, 3, 30]), ("WallWest", [-14, 1.5, 0], [0.4, 3, 30])):
        children.append(solid(name, position, size, [0.75, 0.70, 0.62, 1]))
    for i, (x, z) in enumerate(((-4, -6), (4, -6), (0, 2))):
        children.append({"name": f"Planter{i}", "position": [x, 0, z], "children": [
            solid("Box", [0, 0.3, 0], [1.6, 0.6, 1.6], [0.45, 0.30, 0.18, 1]),
            {"name": "Shrub", "position": [0, 0.9, 0], "components": [mesh("Sphere", [1.2, 0.9, 1.2], [0.25, 0.55, 0.25, 1])]}]})
    return {"name": "Square", "children": children}


def money_bag():
    """The bin whose lid opens as the player walks up; the bag rises out of it and can be taken."""
    x, _, z = BAG_SPOT
    lid = {"name": "Lid", "position": [0, 1.2, 0.5], "children": [
        {"name": "Panel", "position": [0, 0.04, -0.5], "components": [mesh("Box", [1.1, 0.08, 1.05], [0.20, 0.45, 0.30, 1])]}]}
    bag = {"name": "CashBag", "layer": "MoneyBag", "position": [0, 0.85, 0],
           "components": [mesh("Sphere", [0.55, 0.5, 0.55], [0.85, 0.72, 0.35, 1]), {"type": "MeshCollider", "enabled": False},
                          {"type": "Outline", "enabled": False, "outlineColor": [1, 0.9, 0.3, 1], "outlineWidth": 5}]}
    return {"name": "MoneyBagBin", "position": [x, 0, z], "rotation": [0, 180, 0],
            "components": [{"type": "BagCash", "cashBag": "MoneyBagBin/CashBag", "cashOutline": "MoneyBagBin/CashBag",
                            "cashCollider": "MoneyBagBin/CashBag", "moveDistance": 0.6, "duration": 0.5}],
            "children": [
                {"name": "Body", "position": [0, 0.55, 0], "components": [mesh("Box", [1.0, 1.1, 1.0], [0.22, 0.50, 0.32, 1])]},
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
    return {"name": "GardenShop", "position": [x, 0, z], "children": [
        solid("Back", [0, 2, 3], [8, 4, 0.3], [0.90, 0.85, 0.70, 1]),
        solid("SideL", [-4, 2, 1], [0.3, 4, 4], [0.90, 0.85, 0.70, 1]),
        solid("SideR", [4, 2, 1], [0.3, 4, 4], [0.90, 0.85, 0.70, 1]),
        {"name": "Awning", "position": [0, 4.1, 0.5], "components": [mesh("Box", [8.4, 0.2, 5], [0.30, 0.65, 0.35, 1])]},
        {"name": "Sign", "position": [0, 3.4, -1.0], "components": [mesh("Box", [3.5, 0.6, 0.1], [0.98, 0.90, 0.55, 1])]},
        solid("Counter", [0, 0.5, 0.4], [4, 1, 0.8], [0.55, 0.38, 0.22, 1]),
        {"name": "Shelf", "position": [0, 1.6, 2.6], "children": [
            {"name": f"Pot{i}", "position": [-2 + i, 0, 0], "components": [mesh("Cylinder", [0.35, 0.35, 0.35], [0.80, 0.40, 0.25, 1])]}
            for i in range(5)]},
        {"name": "KeeperPost", "position": [0, 0, 1.6]},
        keeper,
        {"name": "Counter Area", "layer": "Ignore Raycast", "position": [0, 1, -1.2],
         "components": [box_collider([4, 2, 2.4], trigger=True), {"type": "ShopTrigger", "interactionPrompt": "HUD/ShopPrompt"}]}]}


def locations():
    """The markers the objective points the player to; one is shown at a time."""
    def marker(name, spot):
        return {"name": name, "position": [spot[0], 0.03, spot[2] - 2.5],
                "components": [mesh("Cylinder", [2.0, 0.04, 2.0], [1.0, 0.85, 0.2, 0.8], shadows=False)],
                "children": [{"name": "Arrow", "position": [0, 3, 2.5], "components": [mesh("Box", [0.3, 0.6, 0.1], [1, 0.85, 0.2, 1], shadows=False)]}]}
    return {"name": "Locations", "children": [marker("MoneyBag", BAG_SPOT), marker("Shop", SHOP_SPOT)]}


def player():
    body = street.player()
    body["position"], body["rotation"] = [0, 0, -9], [0, 0, 0]
    fpc = next(c for c in body["components"] if c["type"] == "FirstPersonController")
    del fpc["destination"]
    camera = body["children"][0]["children"][0]
    camera["children"] = [child for child in camera["children"] if child["name"] == "HoldPosition"]
    return body


def row_template(name, fields, with_icon):
    """A shop or cart row: 0 name, 1 price, 2 button, then the icon for shop rows."""
    add_or_remove = ("Add", GREEN) if with_icon else ("X", RED)
    children = [ui("Name", [0, 0.5], [120 if with_icon else 16, 0], [250 if with_icon else 200, 60],
                   [label("", TEXT, alignment="MiddleLeft")], pivot=[0, 0.5]),
                ui("Price", [1, 0.5], [-150 if with_icon else -125, 0], [100, 60], [label("", TEXT, GOLD, display=True)]),
                button("Button", [1, 0.5], [-55 if with_icon else -45, 0], [90 if with_icon else 70, 70], add_or_remove[1],
                       add_or_remove[0], font=TEXT)]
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
                                skin("Panel", GOLD[:3] + [0.6], raycast=False)]},
                ui("Icon", [0.5, 0.5], [0, 0], [96, 96], [{"type": "Image", "raycastTarget": False}])]}


def shop_panel():
    tab = GREY
    # 1040 units across: the narrowest canvas (a portrait phone) is 1080.
    cash_panel = ui("CashPanel", [0.5, 0.5], [0, -50], [1000, 680], [], [
        ui("Items", [0, 1], [270, 0], [540, 680], [{"type": "StackLayout", "step": [0, -112]}], pivot=[0.5, 1]),
        ui("CartTitle", [1, 1], [-200, -25], [400, 50], [label("Cart", 36, GOLD, display=True)]),
        ui("Cart", [1, 1], [-200, -60], [400, 400], [{"type": "StackLayout", "step": [0, -76]}], pivot=[0.5, 1]),
        ui("Total", [1, 0], [-200, 200], [380, 60], [label("$0.00", 40, GOLD, display=True)]),
        button("Purchase", [1, 0], [-300, 110], [190, 80], GREEN, "Purchase", font=TEXT),
        button("Clear", [1, 0], [-100, 110], [180, 80], GREY, "Clear", font=TEXT)])
    free_panel = ui("FreePanel", [0.5, 0.5], [0, -50], [1000, 680], [], [
        ui("Text", [0.5, 0.5], [0, 0], [900, 200], [label("Free seeds are on the cash shelf today: look for the $0 packet!", 36)])],
        active=False)
    less_cash = ui("LessCashPanel", [0.5, 0.5], [0, 0], [700, 300], [panel(CARD)], [
        ui("Text", [0.5, 0.5], [0, 40], [640, 140], [label("Not enough cash. Take fewer items or find more coins.", 36)]),
        button("Close", [0.5, 0], [0, 55], [200, 80], GREEN, "OK", street.hide("HUD/ShopPanel/LessCashPanel"), font=TEXT)],
        active=False)
    return ui("ShopPanel", [0.5, 0.5], [0, -60], [1040, 820], [panel(MENU_BOX),
              {"type": "Shop", "cashPanel": "HUD/ShopPanel/CashPanel", "freePanel": "HUD/ShopPanel/FreePanel",
               "cashButton": "HUD/ShopPanel/CashTab", "freeButton": "HUD/ShopPanel/FreeTab"}], [
        ui("Title", [0.5, 1], [120, -45], [360, 60], [label("Garden Shop", 40, GOLD, display=True)]),
        button("CashTab", [0, 1], [110, -45], [180, 64], tab, "Cash", [call("HUD/ShopPanel", "Shop.OpenCashPanel")], font=TEXT),
        button("FreeTab", [0, 1], [300, -45], [180, 64], tab, "Free", [call("HUD/ShopPanel", "Shop.OpenFreePanel")], font=TEXT),
        button("Close", [1, 1], [-50, -45], [70, 70], RED, "X", [call("ShopManager", "ShopManager.ToggleShop", False)]),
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
               street.touch_controls(),
               street.objective_backdrop(),
               street.objective_focus_area(),
               street.coin_panel(),
               street.objective_panel(),
               street.crosshair(),
               street.hover_panel(),
               ui("ShopPrompt", [0.5, 0.5], [0, -150], [560, 80], [panel(HUD_PANEL, raycast=False)],
                  [filled("Text", "Press E to shop", 40)], active=False),
               # The one action button the interaction ray shows for whatever it is looking at.
               button("PickButton", [1, 0], [right_column, 250], [300, 110], BLUE, "Use", active=False, font=40),
               ui("InventoryUI", [0.5, 0], [0, 90], [6 * 130 + 20, 140], [panel(HUD_PANEL)], [
                   ui("Grid", [0, 0.5], [0, 0], [6 * 130, 130], [{"type": "StackLayout", "start": [75, 0], "step": [130, 0]}],
                      pivot=[0, 0.5])]),
               shop_panel(),
               street.popup()]}
    street_people.add_conversation(hud)
    hud["components"][-1]["shopCloseButton"] = "HUD/ShopPanel/Close"
    return hud


def managers():
    return [
        {"name": "GameController", "components": [{"type": "Game_Controller", "firstPersonController": "FirstPersonController"}]},
        street.coin_handler(mode="weed"),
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
        {"name": "InteractionSystem", "components": [{"type": "InteractionSystem",
                                                      "cameraTransform": "FirstPersonController/Joint/PlayerCamera",
                                                      "holdParent": "FirstPersonController/Joint/PlayerCamera/HoldPosition",
                                                      "hoverPanel": "HUD/HoverPanel", "interactionRange": 3,
                                                      "pickupLayer": ["Pickup"], "npcLayer": ["NPC"], "doorLayer": ["Door"],
                                                      "machineCashLayer": ["MachineCash"], "moneyBagLayer": ["MoneyBag"],
                                                      "pickButton": "HUD/PickButton"}]},
    ]


def main():
    scene = {"objects": street.environment() + [square(), money_bag(), shop_building(), locations(), player(), hud()] +
             managers() + [{"template": "@Templates/SoundManager"}]}
    write(os.path.join(ASSETS, "scenes", "Weed.json"), scene)
    resources = os.path.join(ASSETS, "resources")
    write(os.path.join(resources, "GameAssets", "WeedObjectives.json"), {"type": "ObjectiveData", "objectiveTexts": OBJECTIVES})
    write(os.path.join(resources, "Templates", "Shop", "ItemRow.json"), row_template("ItemRow", [540, 104], True))
    write(os.path.join(resources, "Templates", "Shop", "CartRow.json"), row_template("CartRow", [400, 70], False))
    write(os.path.join(resources, "Templates", "Shop", "ShopSlot.json"), slot_template())
    shop_items.write_all()


if __name__ == "__main__":
    main()
