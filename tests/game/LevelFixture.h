/*
 * Lets a test build, play and restart a small level without asset files. The constructor makes
 * just the level data and a template bottle; BuildScene turns them into a scene and fills in the
 * raw pointers, which are null until then. Data, preferences and strings belong to the fixture,
 * not the scene, so they carry over when Restart replaces the scene.
 */
#pragma once
// A trash level built in code: five levels of data, a spawner, markers, owners, a player and
// an objective label, on a fresh engine with an in-memory preference store.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StringTable.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameManager.h"
#include "game/core/LevelTrashData.h"
#include "game/trash/Trash.h"
#include "game/trash/TrashSpawner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace game::test {

class LevelFixture : public ::testing::Test {
protected:
    static constexpr int kLevels = 5;

    engine::Engine engine;
    std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
    // Refers to *store, so it must be declared after it: members are destroyed in reverse, and the
    // scope ends while the store still exists.
    engine::PrefStore::Scope storeInstalled{*store};
    engine::Scene templates{"Templates"};
    // Held by pointer so that each level's address stays the same as the vector grows; BuildScene
    // hands these addresses to the spawner and the manager.
    std::vector<std::unique_ptr<LevelTrashData>> levels;
    engine::Scene* scene = nullptr;
    GameManager* manager = nullptr;
    TrashSpawner* spawner = nullptr;
    engine::TextLabel* objective = nullptr;
    engine::Transform* player = nullptr;
    std::vector<engine::SceneObject*> owners;
    // The levels' objective keys read as their own words.
    std::unique_ptr<engine::StringTable> strings = engine::StringTable::EnglishWith(
        {{"Collect the trash", "Collect the trash"}, {"Dump it", "Dump it"}, {"Collect the cash", "Collect the cash"}});
    engine::StringTable::Scope stringsInstalled{*strings};

    LevelFixture() {
        templates.MarkAsTemplateStore();
        engine::SceneObject& bottle = templates.CreateObject("Bottle");
        bottle.AddComponent<Trash>();
        for (int level = 0; level < kLevels; ++level) {
            auto data = std::make_unique<LevelTrashData>();
            data->levelId = level;
            // The level number is written into one coordinate of each pose, so a mix-up of levels
            // shows: level 3 has the player at (3, 0, -4), the owner at (10, 0, 3) and the door at
            // (12, 0, 3).
            data->playerPos = {{float(level), 0, -4}, {0, 0, 0}};
            data->ownerInitialPosition = {{10, 0, float(level)}, {0, 180, 0}};
            data->ownerDoorPosition = {{12, 0, float(level)}, {0, 90, 0}};
            data->objectiveText = {"Collect the trash", "Dump it", "Collect the cash"};
            // Three pieces for every level, at x = 0, 1 and 2, all made from the one bottle
            // template.
            for (int entry = 0; entry < 3; ++entry)
                data->trashSpawns.push_back({{{float(entry), 0, 2}, {0, 0, 0}}, engine::Ref<engine::SceneObject>(bottle)});
            levels.push_back(std::move(data));
        }
    }

    // Builds the level scene as a scene file would: everything constructed, then told. `more` adds
    // objects of a case's own before the scene is told.
    void BuildScene(const std::function<void(engine::Scene&)>& more = {}) {
        scene = &engine.scenes().CreateEmptyScene("Trash");
        scene->BeginConstruction();
        engine::SceneObject& trashParent = scene->CreateObject("TrashParent");
        engine::SceneObject& bin = scene->CreateObject("BinInHand");
        spawner = &scene->CreateObject("TrashSpawner").AddComponent<TrashSpawner>();
        // References are set between BeginConstruction and EndConstruction, so they are in place
        // before the components are told of the scene.
        spawner->trashParent = trashParent.transform();
        spawner->binInHandPos = bin.transform();
        player = &scene->CreateObject("FirstPersonController").transform();
        engine::SceneObject& canvas = scene->CreateObject("Canvas");
        // The objective label is a child of this canvas, so it too is inactive in the hierarchy
        // until the canvas is switched on.
        canvas.SetActive(false);
        objective = &scene->CreateObject("Objective", &canvas.transform()).AddComponent<engine::TextLabel>();
        manager = &scene->CreateObject("GameManager").AddComponent<GameManager>();
        manager->objective = objective;
        manager->player = *player;
        manager->canvas = canvas;
        manager->trashSpawner = spawner;
        // On a rebuild the old pointers belong to the previous scene. The other pointers are
        // simply overwritten, but this list would grow.
        owners.clear();
        // The lists run in step: index i in the trash data, the owners and the handlers means
        // level i.
        for (int level = 0; level < kLevels; ++level) {
            spawner->allTrashData.emplace_back(levels[level].get());
            manager->allLevelTrashData.emplace_back(levels[level].get());
            owners.push_back(&scene->CreateObject(fmt::format("Owner{}", level)));
            manager->allOwners.emplace_back(owners.back());
            GameManager::LevelsHandler handler;
            handler.shopPosition = scene->CreateObject(fmt::format("Shop{}", level));
            handler.dumpingArea = scene->CreateObject(fmt::format("Dump{}", level));
            handler.door = scene->CreateObject(fmt::format("Door{}", level));
            handler.simpleDoor = scene->CreateObject(fmt::format("SimpleDoor{}", level));
            manager->levelHandler.push_back(handler);
        }
        // An empty function must not be called: std::function would throw. Restart passes none, so
        // a case's own objects are not rebuilt by it.
        if (more) more(*scene);
        scene->EndConstruction();
    }

    // A restart: the scene goes (quit saves), a fresh one is built and plays its first frame.
    void Restart() {
        // Needs an earlier BuildScene. The quit call comes first because BuildScene makes manager
        // point to the new scene's manager.
        manager->OnApplicationQuit();
        BuildScene();
        engine.Frame(1 / 60.0f);
    }

    // The index is not checked: it must be 0 to kLevels - 1. The reference is into the current
    // manager, so fetch it again after a restart.
    const GameManager::LevelsHandler& Handler(int level) const { return manager->levelHandler[level]; }
    int Children(const engine::Ref<engine::Transform>& parent) const { return parent->childCount(); }
};

}  // namespace game::test
