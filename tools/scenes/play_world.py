"""What both play scenes (the trash street and the shop square) stand in: the late-afternoon light
and sky, the first-person player with its camera, the game controller and the interaction ray."""
from street_layout import level_player_start
from world_parts import model


def player():
    """The player at the first level's start, the bin in hand; the square moves it and takes the bin away."""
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


def game_controller():
    return {"name": "GameController", "components": [{"type": "Game_Controller",
                                                       "firstPersonController": "FirstPersonController"}]}


def interaction_system(**buttons):
    """What the player's aim reaches and the buttons it shows; the square has no drop or throw."""
    return {"name": "InteractionSystem", "components": [dict({
        "type": "InteractionSystem", "cameraTransform": "FirstPersonController/Joint/PlayerCamera",
        "holdParent": "FirstPersonController/Joint/PlayerCamera/HoldPosition", "hoverPanel": "HUD/HoverPanel",
        "interactionRange": 3, "pickupLayer": ["Pickup"], "npcLayer": ["NPC"], "doorLayer": ["Door"],
        "machineCashLayer": ["MachineCash"], "moneyBagLayer": ["MoneyBag"], "pickButton": "HUD/PickButton"}, **buttons)]}
