"""The people and traffic of the trash street, and what they need: the owners behind the five
knockable doors, pedestrians who walk their rounds or wander, cars on a loop of the road, the
conversation overlay in the HUD, the NPC data assets and the person animation controller.
make_trash_scene.py calls populate() on the scene it builds."""
import os

import street_town
from asset_files import ASSETS, write
from street_layout import BUILDING_FRONT, BUILDINGS, PAVEMENT_HEIGHT, ground_height
from ui_style import button, label, panel, text_key, ui
from world_parts import box_collider, model

PERSON_CONTROLLER = "@Animations/Person"
PERSON_VARIANTS = 6  # Models/People/Person0..5, from tools/art/make_person.py

# requiredLevel rises along the street, so each owner's deal opens as the player levels up.
OWNER_TALK = {
    "Shop": ("ShopOwner", "Mrs Plum", 1,
             ["Oh, hello! Did you tidy up in front of my shop?", "Is that you who cleared the pavement?"],
             ["Thank you, dear, but come back when you have a little more experience.",
              "My shop front has never looked so clean! Would you keep it that way for me?"]),
    "Library": ("LibraryOwner", "Mr Quill", 2,
                ["Shh... are you the one keeping our street so neat?", "Do you have a moment for the library?"],
                ["A fine start! Do come back when you have cleaned a few more streets.",
                 "Our readers love a clean street. Shall we make it a regular thing?"]),
    "Restaurant": ("RestaurantOwner", "Chef Rosa", 3,
                   ["Hungry? Or are you here about the bins?", "Was it you who cleared all those cans?"],
                   ["You work hard! Come back when you have a bit more practice.",
                    "My guests noticed the clean pavement! Would you look after it every week?"]),
    "Garage": ("GarageOwner", "Gus", 4,
               ["Need a hand, or are you giving one?", "You the tidy-up crew I keep hearing about?"],
               ["Good effort, kid. Get a few more levels under your belt first.",
                "A clean forecourt is good for business. Fancy keeping it that way?"]),
    "House": ("HouseOwner", "Grandpa Joe", 5,
              ["Well, hello there! Lovely day for a clean-up, isn't it?", "Are you the helpful young one from down the road?"],
              ["Bless you! Come back when you are a real street-cleaning expert.",
               "My garden gate has never looked better! Would you keep an eye on it?"]),
}
PEDESTRIAN_TALK = ("Pedestrian", "Passer-by", 0,
                   ["Nice to see someone keeping the street clean!", "Is the snack stand open today?",
                    "Have you seen my dog? Small, fluffy, very fast."],
                   ["Maybe next time!", "Thanks for the chat! I'm off for a bite to eat."])
STORE_TALK = ("WeedStore", "Store keeper", 0,
              ["Welcome in! Looking for something nice?", "Back again? Have a look around!"],
              ["Come back a little later, we are still stocking up.", "Take your time and pick what you like."])

# Pedestrians who walk between two points along a pavement: (name, a, b, person variant).
WALKERS = [
    ("Walker0", (-38, -5.5), (-12, -5.5), 5),
    ("Walker1", (4, -6.4), (30, -6.4), 3),
    ("Walker2", (-24, 6.2), (-4, 6.2), 1),
]
ROAMERS = [("Roamer0", (-10, -9.0), 2)]
SPAWN_POINTS = [(22, -9.5)]

CAR_MODELS = ["NightRacer", "CurbRunner", "StreetSweeper"]  # the selection's cars, from Models/Cars
CAR_LOOP = [[-54, 0, -2], [36, 0, -2], [39, 0, 0], [36, 0, 2], [-54, 0, 2], [-57, 0, 0]]
CAR_STARTS = [([-5, 0, -2], 90), ([15, 0, -2], 90), ([25, 0, 2], -90)]  # clear of the first level, so it starts calm


def person(name, variant, position, components, rotation=0, active=True):
    """A person model in one of its colour variants; its Animator's "Walk" and "Idle" states play
    the model's clips of those names."""
    obj = {"name": name, "layer": "NPC", "position": position, "rotation": [0, rotation, 0],
           "components": [{"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]},
                          {"type": "NavMeshAgent", "speed": 1.4, "angularSpeed": 0, "acceleration": 6, "radius": 0.35,
                           "height": 1.8, "stoppingDistance": 0.2,
                           # They keep to their own stretch of pavement; being pushed apart is enough.
                           "obstacleAvoidanceType": "NoObstacleAvoidance"},
                          {"type": "Animator", "runtimeAnimatorController": PERSON_CONTROLLER},
                          model(f"People/Person{variant % PERSON_VARIANTS}")] + components}
    if not active:
        obj["active"] = False
    return obj


def person_controller():
    # The states only name the clips; the model holds the motion.
    return {"type": "AnimatorController", "defaultState": "Idle",
            "parameters": [{"name": "Walk", "type": "Bool"}, {"name": "Idle", "type": "Bool"}],
            "states": [{"name": "Idle", "loop": True}, {"name": "Walk", "loop": True}],
            "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "If"}]},
                            {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "mode": "IfNot"}]}]}


def npc_data(talk):
    kind, npc_name, level, questions, lines = talk
    return {"type": "NPCData", "npcType": kind, "npcName": npc_name, "requiredLevel": level,
            "questions": [text_key(line) for line in questions], "conversations": [text_key(line) for line in lines]}


def door_post(x):
    return [x, PAVEMENT_HEIGHT, BUILDING_FRONT - 0.8]


def owners():
    people = []
    for i, (name, door_type, x, *_rest) in enumerate(BUILDINGS):
        path = f"Owners/{name}Owner"
        kind = OWNER_TALK[door_type][0]
        people.append(person(f"{name}Owner", i, [x, PAVEMENT_HEIGHT, BUILDING_FRONT + 3], [
            {"type": "PatrollingNPC", "npcType": "Idle", "pointA": f"Owners/{name}OwnerPost",
             "pointB": f"Owners/{name}OwnerPost"},
            {"type": "NPCInteraction", "npcData": f"@GameAssets/NPC/{kind}"},
            {"type": f"{door_type}Owner", "agent": path, "patrollingNPC": path}], rotation=180))
        people.append({"name": f"{name}OwnerPost", "position": door_post(x)})
    return {"name": "Owners", "children": people}


def wire_door(building):
    """The knockable door keeps its name and collider; its model becomes a child the door can hide,
    beside the second model that slides open after a deal, both turned to face the street."""
    name, door_type = building["name"], None
    for entry in BUILDINGS:
        if entry[0] == name:
            door_type = entry[1]
    knock = next(child for child in building["children"] if child["name"] == "KnockDoor")
    model = next(c for c in knock["components"] if c["type"] == "ModelRenderer")
    collider = next(c for c in knock["components"] if c["type"] == "BoxCollider")
    lower = door_type[0].lower() + door_type[1:]
    knock["components"] = [collider, {
        "type": "DoorInteraction", "door": f"{name}/KnockDoor/Door", "simpleDoor": f"{name}/KnockDoor/OpenDoor",
        "doorType": door_type, "openOffset": [-1.15, 0, 0], f"{lower}Owner": f"Owners/{name}Owner"}]
    open_model = dict(model, model=street_town.TOWN + "DoorPlain")
    knock["children"] = [
        {"name": "Door", "rotation": street_town.NORTH_FACING_STREET, "components": [model]},
        {"name": "OpenDoor", "active": False, "position": [0, 0, 0.01], "rotation": street_town.NORTH_FACING_STREET,
         "components": [open_model]}]


def pedestrians():
    data = f"@GameAssets/NPC/{PEDESTRIAN_TALK[0]}"
    people, points = [], []
    for name, a, b, variant in WALKERS:
        for end, (x, z) in (("A", a), ("B", b)):
            points.append({"name": f"{name}{end}", "position": [x, ground_height(z), z]})
        people.append(person(name, variant, [a[0], ground_height(a[1]), a[1]], [
            {"type": "PatrollingNPC", "pointA": f"PatrolPoints/{name}A", "pointB": f"PatrolPoints/{name}B"},
            {"type": "NPCInteraction", "npcData": data}], rotation=90))
    for name, (x, z), variant in ROAMERS:
        people.append(person(name, variant, [x, 0, z], [
            {"type": "RoamingNPC", "roamRadius": 6, "minPause": 1.5, "maxPause": 4},
            {"type": "NPCInteraction", "npcData": data}]))
    spawn = [{"name": f"SpawnPoint{i}", "position": [x, 0, z]} for i, (x, z) in enumerate(SPAWN_POINTS)]
    spawner = {"name": "Spawner", "components": [{"type": "NPCSpawner",
                                                  "npcTemplates": [f"@Templates/People/Stroller{i}" for i in range(3)],
                                                  "spawnPoints": [f"People/SpawnPoint{i}" for i in range(len(SPAWN_POINTS))]}]}
    return [{"name": "People", "children": people + spawn + [spawner]}, {"name": "PatrolPoints", "children": points}]


def stroller_template(i):
    return person(f"Stroller{i}", i + 3, [0, 0, 0], [
        {"type": "RoamingNPC", "roamRadius": 8, "minPause": 1, "maxPause": 3},
        {"type": "NPCInteraction", "npcData": f"@GameAssets/NPC/{PEDESTRIAN_TALK[0]}"}])


def car(i, name, start, heading):
    return {"name": f"Car{i}", "layer": "Car", "position": start, "rotation": [0, heading, 0],
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           box_collider([1.8, 1.4, 4.0], [0, 0.75, 0]),
                           {"type": "TrafficCar", "waypoints": CAR_LOOP, "speed": 6, "lookAhead": 4, "halfLength": 2,
                            "halfWidth": 0.9, "obstacleLayers": ["Player", "NPC", "Car"]}],
            "children": [{"name": "Body", "components": [model(f"Cars/{name}")]}]}


def traffic():
    return {"name": "Traffic", "children": [car(i, m, s, h) for i, (m, (s, h)) in enumerate(zip(CAR_MODELS, CAR_STARTS))]}


def conversation_overlay():
    """Covers the street while a conversation is up, so a tap cannot reach the HUD beneath."""
    backing = [0.10, 0.12, 0.14, 0.92]
    return {"name": "MessagePanel", "layer": "UI", "active": False,
            "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           {"type": "Image", "color": [0, 0, 0, 0.3]}],
            "children": [
                ui("QuestionPanel", [0.5, 0.5], [0, 250], [1100, 170], [panel(backing)],
                   [ui("QuestionText", [0.5, 0.5], [0, 0], [1040, 150], [label("", 40)])]),
                ui("InteractionPanel", [0.5, 0.5], [0, 20], [1100, 230], [panel(backing)],
                   [ui("MessageText", [0.5, 0.5], [0, 0], [1040, 200], [label("", 36)])]),
                button("DealButton", [-230, -200], [380, 120], [0.20, 0.60, 0.30, 1], "Ok", active=False),
                button("LeaveButton", [230, -200], [380, 120], [0.70, 0.25, 0.20, 1], "Leave")]}


def add_conversation(hud):
    hud["components"].append({
        "type": "UIInteraction", "mainMenuUI": "HUD", "questionText": "HUD/MessagePanel/QuestionPanel/QuestionText",
        "interactionMessageText": "HUD/MessagePanel/InteractionPanel/MessageText", "messagePanel": "HUD/MessagePanel",
        "dealDoneButton": "HUD/MessagePanel/DealButton", "questionPanel": "HUD/MessagePanel/QuestionPanel",
        "interactionPanel": "HUD/MessagePanel/InteractionPanel", "leaveButton": "HUD/MessagePanel/LeaveButton"})
    # Below the fader, which stays last so it covers everything while a level fades.
    children = hud["children"]
    fader = next((i for i, child in enumerate(children) if child["name"] == "Fader"), len(children))
    children.insert(fader, conversation_overlay())


def populate(scene):
    """Adds the people, the traffic, the door wiring and the conversation overlay to the street, and
    writes the assets they use."""
    objects = scene["objects"]
    names = [entry[0] for entry in BUILDINGS]
    for obj in objects:
        if obj.get("name") in names:
            wire_door(obj)
        if obj.get("name") == "HUD":
            add_conversation(obj)
    objects.extend([owners()] + pedestrians() + [traffic()])

    resources = os.path.join(ASSETS, "resources")
    write(os.path.join(resources, "Animations", "Person.json"), person_controller())
    for talk in list(OWNER_TALK.values()) + [PEDESTRIAN_TALK, STORE_TALK]:
        write(os.path.join(resources, "GameAssets", "NPC", f"{talk[0]}.json"), npc_data(talk))
    for i in range(3):
        write(os.path.join(resources, "Templates", "People", f"Stroller{i}.json"), stroller_template(i))
