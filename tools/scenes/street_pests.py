"""Rats behind the dump site's big bin: a thrown (or dropped) item that hits one at speed kills
it, and once all three are gone the HUD's popup says so. street_screens.add_to calls add_to."""
from world_parts import part

# Beside the bin, off the player's way to the dump pose: (x from the bin, z, heading).
RATS = [(2.2, -1.6, 40), (2.4, 0.9, 160), (1.0, -2.0, 250)]
ALL_GONE = "The dump site is rid of rats!"


def rat(i, x, z, heading):
    path = f"Pests/Rat{i}"
    grey = [0.36, 0.34, 0.33, 1]
    return {"name": f"Rat{i}", "layer": "Ignore Raycast", "position": [x, 0, z], "rotation": [0, heading, 0],
            "components": [{"type": "SphereCollider", "radius": 0.35, "center": [0, 0.12, 0], "isTrigger": True},
                           {"type": "EnemyHealthManager", "maxHealth": 50, "deathEffect": "@Templates/Effects/Spark",
                            "onDied": [{"target": path, "call": "Enemy.Die"}]},
                           {"type": "Enemy", "enemyType": "Rat", "killsRequired": len(RATS)},
                           {"type": "ImpactDamage", "health": path, "damage": 50, "minSpeed": 3}],
            "children": [part("Body", "Sphere", [0, 0.1, 0], [0.22, 0.16, 0.38], grey),
                         part("Head", "Sphere", [0, 0.12, 0.22], [0.13, 0.12, 0.15], grey),
                         part("Tail", "Box", [0, 0.05, -0.33], [0.03, 0.03, 0.3], [0.7, 0.5, 0.5, 1])]}


def add_to(scene, bin_x):
    scene["objects"].append({"name": "Pests", "components": [
        {"type": "EnemyKillCounter", "enemyTypes": [{"enemyType": "Rat", "killsRequired": len(RATS)}],
         "onAllEnemyKilled": [{"target": "HUD", "call": "PopupManager.ShowPopup", "arg": ALL_GONE}]}],
        "children": [rat(i, bin_x + x, z, heading) for i, (x, z, heading) in enumerate(RATS)]})
