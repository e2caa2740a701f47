#pragma once
// A bag inventory built in code: three bag kinds, a trunk and a main panel of slot anchors on a
// canvas, the bag view template, a SaveManager and the service, on a fresh engine with tweens and
// an in-memory preference store. Restart() throws the scene away and builds it again from the store.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/PrefStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/core/PrefKeys.h"
#include "game/inventory/InventoryItemView.h"
#include "game/inventory/InventoryService.h"
#include "game/inventory/InventoryTypes.h"
#include "game/inventory/ItemData.h"
#include "game/inventory/SaveManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::test {

inline constexpr engine::Color kTextColor{0.2f, 0.2f, 0.2f, 1};

class InventoryFixture : public ::test::EngineFixture {
protected:
    engine::TweenSystem tweens{engine};
    engine::SceneObject* bagTemplate = nullptr;
    std::vector<std::unique_ptr<ItemData>> kinds;
    int trunkSlots = 4;
    int mainSlots = 3;

    engine::Scene* scene = nullptr;
    InventoryService* service = nullptr;
    std::vector<engine::Transform*> trunk;
    std::vector<engine::Transform*> main;

    InventoryFixture() {
        engine::RegisterEngineTypes();
        RegisterInventoryTypes();
        for (auto [name, fill] : {std::pair{"Plastic", 0.f}, {"Glass", 20.f}, {"Paper", 50.f}}) {
            auto& kind = *kinds.emplace_back(std::make_unique<ItemData>());
            kind.itemName = name;
            kind.sliderValue = fill;
        }
        bagTemplate = &templates.CreateObject("Bag");
        bagTemplate->AddComponent<engine::UIRect>();
        bagTemplate->AddComponent<engine::Image>();
        bagTemplate->AddComponent<engine::Button>();
        auto& view = bagTemplate->AddComponent<InventoryItemView>();
        view.iconImage = Child(*bagTemplate, "Icon").AddComponent<engine::Image>();
        auto& slider = Child(*bagTemplate, "Fill").AddComponent<engine::Slider>();
        slider.maxValue = 100;
        view.slider = slider;
        auto& text = Child(*bagTemplate, "Percent").AddComponent<engine::TextLabel>();
        text.color = kTextColor;
        view.percentText = text;
    }

    // Builds the scene as a scene file would (everything constructed, then told) and plays the
    // first frame, which builds the bags.
    void Build() {
        scene = &engine.scenes().CreateEmptyScene("Trash");
        scene->BeginConstruction();
        engine::SceneObject& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        trunk = Slots(canvas, "TrunkPanel", trunkSlots);
        main = Slots(canvas, "MainPanel", mainSlots);
        scene->CreateObject("SaveManager").AddComponent<SaveManager>();
        service = &scene->CreateObject("InventoryService").AddComponent<InventoryService>();
        for (engine::Transform* slot : trunk) service->TrunkSlots.emplace_back(slot);
        for (engine::Transform* slot : main) service->MainSlots.emplace_back(slot);
        service->ItemPrefab = *bagTemplate;
        for (const auto& kind : kinds) service->ItemsToSpawn.emplace_back(kind.get());
        scene->EndConstruction();
        engine.Frame(engine::Engine::kHeadlessFrameTime);
    }
    // A restart: quitting saves, then the scene is built afresh from the store.
    void Restart() {
        service->OnApplicationQuit();
        Build();
    }

    // Saves bags as an earlier run would have.
    void Saved(std::vector<InventoryItemSaveData> items) {
        store->SetString(keys::InventoryData, engine::ToJson(InventorySaveWrapper{std::move(items)}));
    }
    InventorySaveWrapper SavedRecord() const {
        return engine::FromJson(store->GetString(keys::InventoryData), InventorySaveWrapper{}, "test");
    }

    InventoryItemModel& Bag(const std::string& name) const {
        for (const auto& model : service->models())
            if (model->itemName == name) return *model;
        ADD_FAILURE() << "no bag " << name;
        return *service->models().front();
    }
    InventoryItemView& ViewOf(const InventoryItemModel& model) {
        for (InventoryItemView* view : engine.scenes().FindObjectsOfType<InventoryItemView>())
            if (view->BoundModel() == &model) return *view;
        ADD_FAILURE() << "no view for " << model.itemName;
        return *engine.scenes().FindObjectOfType<InventoryItemView>();
    }
    // Picks up a piece worth `fill`.
    InventoryItemModel* Pick(float fill) {
        return service->TryDistributeTrash(fill);
    }

private:
    engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& child = templates.CreateObject(name, &parent.transform());
        child.AddComponent<engine::UIRect>();
        return child;
    }
    std::vector<engine::Transform*> Slots(engine::SceneObject& canvas, const std::string& panel, int count) {
        engine::SceneObject& parent = scene->CreateObject(panel, &canvas.transform());
        std::vector<engine::Transform*> slots;
        for (int index = 0; index < count; ++index) {
            engine::SceneObject& slot = scene->CreateObject(panel + "Slot" + std::to_string(index), &parent.transform());
            slot.AddComponent<engine::UIRect>();
            slots.push_back(&slot.transform());
        }
        return slots;
    }
};

}  // namespace game::test
