/*
 * Sets up the scene that the dump and restore tests play in. Build writes the saved state first,
 * then creates the objects that start from it, so a case stores any trash state or objective of
 * its own before calling Build. EnterZone, Tap and FinishDump then drive play, and State and Bag
 * read back what was saved and what is live. The engine's frames are run by hand here, so nothing
 * moves on between these calls.
 */
#pragma once
// The dump site on the level fixture's street: the fixture's three pieces (fill 10 each), all
// already in the bin; two saved bags of the main panel; a dump zone with lid and arrow; the player
// as a first-person controller; a cash machine and the player level bar.
#include "tests/game/LevelFixture.h"

#include "engine/data/JsonRecord.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/inventory/InventoryItemView.h"
#include "game/inventory/InventorySaveData.h"
#include "game/inventory/InventoryService.h"
#include "game/inventory/ItemData.h"
#include "game/inventory/SaveManager.h"
#include "game/progression/PlayerLevelSlider.h"
#include "game/trash/DumpZone.h"
#include "game/trash/MachineCash.h"
#include "game/trash/TrashBinHandler.h"
#include "game/trash/TrashPickup.h"
#include "sdk/fpc/FirstPersonController.h"

namespace game::test {

inline const engine::Vector3 kZoneCentre{0, 1, 20};
inline const engine::Vector3 kDumpPoint{3, 0, 24};

class DumpTest : public LevelFixture {
protected:
    // Members of a derived fixture are destroyed before its base, so both systems go before the
    // inherited engine they were given.
    engine::PhysicsWorld physics{engine};
    engine::TweenSystem tweens{engine};
    ItemData plastic;
    // These pointers own nothing and stay null until Build; a second Build in the same case points
    // them at the new objects.
    InventoryService* inventory = nullptr;
    TrashPickup* pickup = nullptr;
    DumpZone* zone = nullptr;
    sdk::FirstPersonController* controller = nullptr;
    engine::Transform* camera = nullptr;
    engine::Transform* dumpPose = nullptr;
    MachineCash* machine = nullptr;
    PlayerLevelSlider* levelBar = nullptr;

    DumpTest() {
        plastic.itemName = "Plastic";
        engine::SceneObject& bag = templates.CreateObject("Bag");
        bag.AddComponent<engine::UIRect>();
        bag.AddComponent<InventoryItemView>();
    }

    // Worths use the same unit as a piece's fill: Build(20, 10) covers all three pieces, while
    // Build(20, 0) leaves one that no bag accounts for.
    void Build(float firstBag, float secondBag) {
        // Pieces a case saved otherwise keep their state.
        for (int entry = 0; entry < 3; ++entry)
            if (!store->HasKey(keys::TrashKey(0, entry))) store->SetInt(keys::TrashKey(0, entry), 0);
        store->SetString(keys::InventoryData,
                         engine::ToJson(InventorySaveWrapper{{{"bag-1", "Plastic", firstBag, false, 0},
                                                              {"bag-2", "Plastic", secondBag, false, 1}}}));
        BuildScene();
        BuildInventory();
        engine::SceneObject& bin = spawner->binInHandPos->object();
        bin.transform().SetPosition({0, 1, -4});
        bin.AddComponent<TrashBinHandler>();
        engine::Transform& dumpPoint = scene->CreateObject("TrashPoint").transform();
        dumpPoint.SetPosition(kDumpPoint);
        pickup = &scene->CreateObject("TrashPickup").AddComponent<TrashPickup>();
        // Sharing the spawner's transform makes the pieces counted under the spawner's bin the
        // ones a dump takes out.
        pickup->binInHandPos = spawner->binInHandPos;
        pickup->trashPoint = dumpPoint;
        BuildPlayer();
        BuildDumpSite();
        levelBar = &scene->CreateObject("PlayerLevel").AddComponent<PlayerLevelSlider>();
        // RestoreTest reads the objective and the cash right after Build, so start-up must be
        // finished within these frames.
        engine.RunFrames(2);
    }

    void BuildInventory() {
        engine::SceneObject& hud = scene->CreateObject("HUD");
        hud.AddComponent<engine::Canvas>();
        scene->CreateObject("SaveManager").AddComponent<SaveManager>();
        inventory = &scene->CreateObject("InventoryService").AddComponent<InventoryService>();
        for (const char* name : {"Main0", "Main1"})
            inventory->MainSlots.emplace_back(scene->CreateObject(name, &hud.transform()).transform());
        inventory->ItemsToSpawn.emplace_back(&plastic);
        inventory->ItemPrefab = *templates.Find("Bag");
    }

    // The fixture's player object becomes the controller, tagged and with a capsule.
    void BuildPlayer() {
        engine::SceneObject& body = player->object();
        body.tag = "Player";
        engine::CharacterController& capsule = body.AddComponent<engine::CharacterController>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        camera = &scene->CreateObject("PlayerCamera", player).transform();
        dumpPose = &scene->CreateObject("DumpPose").transform();
        // One unit past the point where EnterZone drops the player, so reaching the pose shows
        // that the controller moved the body.
        dumpPose->SetPositionAndRotation(kZoneCentre + engine::Vector3(0, 0, 1), engine::EulerToQuaternion({0, 90, 0}));
        controller = &body.AddComponent<sdk::FirstPersonController>();
        controller->playerCamera = *camera;
        controller->destination = *dumpPose;
        // Without gravity the body keeps the height a case sets.
        controller->gravity = 0;
        Game_Controller::Instance().firstPersonController = *controller;
    }

    void BuildDumpSite() {
        engine::SceneObject& site = scene->CreateObject("DumpZone");
        site.transform().SetPosition(kZoneCentre);
        engine::BoxCollider& volume = site.AddComponent<engine::BoxCollider>();
        volume.isTrigger = true;
        volume.size = {6, 4, 6};
        zone = &site.AddComponent<DumpZone>();
        zone->binCap = scene->CreateObject("BinCap").transform();
        zone->pointArrow = scene->CreateObject("ZoneArrow");
        // Starts hidden, so finding it active later shows that entering the zone turned it on.
        zone->pointArrow->SetActive(false);

        engine::SceneObject& cashMachine = scene->CreateObject("CashMachine");
        machine = &cashMachine.AddComponent<MachineCash>();
        // Left active here, although cases expect it hidden until the bin is empty: hiding it is
        // up to the machine.
        machine->cash = scene->CreateObject("Cash", &cashMachine.transform());
        machine->pointArrow = scene->CreateObject("CashArrow");
    }

    void EnterZone() {
        player->SetPosition(kZoneCentre);
        engine.RunFrames(40);
    }
    InventoryItemModel& Bag(int index) const { return *inventory->models()[index]; }
    void Tap(int bag) { inventory->OnItemClicked(Bag(bag)); }
    // The fallback of 1 keeps a missing key apart from 0 (in the bin) and -1 (dumped).
    int State(int entry) const { return store->GetInt(keys::TrashKey(0, entry), 1); }
    void FinishDump() {
        // The frame limit ends a dump that never finishes, so the case fails on its checks instead
        // of hanging.
        for (int frame = 0; frame < 600 && pickup->IsDumping(); ++frame)
            engine.Frame(engine::Engine::kHeadlessFrameTime);
        engine.RunFrames(2);
    }
};

}  // namespace game::test
