#pragma once
// A play scene in code with the wallet, its balance label under a canvas, and tweens running, on
// a fresh engine with an in-memory store. Scene loads are counted, not built.
#include "engine/core/Engine.h"
#include "engine/data/PrefStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/progression/CoinHandler.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace game::test {

class WalletFixture : public ::test::EngineFixture {
protected:
    engine::TweenSystem tweens{engine};
    engine::SceneObject* canvas = nullptr;
    engine::TextLabel* label = nullptr;
    CoinHandler* wallet = nullptr;
    int loads = 0;

    WalletFixture() {
        engine.scenes().SetBuildList({"Trash"});
        engine.scenes().SetSceneBuilder([this](engine::Scene&) { return ++loads, true; });
    }

    // The scene, then its first frame (the wallet loads and shows the balance).
    void Build(bool withLabel = true) {
        // The wallet outlives scenes; a case that builds afresh starts without the last one.
        if (CoinHandler* old = CoinHandler::instance()) engine.DestroyNow(old->object());
        engine::Scene& scene = engine.scenes().CreateEmptyScene("Trash");
        scene.BeginConstruction();
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject& coins = scene.CreateObject("Coins", &canvas->transform());
        auto& rect = coins.AddComponent<engine::UIRect>();
        rect.anchorMin = rect.anchorMax = {1, 1};
        rect.anchoredPosition = {-200, -100};
        label = &coins.AddComponent<engine::TextLabel>();
        wallet = &scene.CreateObject("CoinHandler").AddComponent<CoinHandler>();
        if (withLabel) wallet->coinText = label;
        wallet->coinTextUIRect = rect;
        wallet->floatingNumberPrefab = FloatingNumberTemplate();
        scene.EndConstruction();
        engine.Frame(engine::Engine::kHeadlessFrameTime);
    }

    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

private:
    engine::SceneObject& FloatingNumberTemplate() {
        engine::SceneObject& root = templates.CreateObject("FloatingNumberUI");
        root.AddComponent<engine::UIRect>();
        root.AddComponent<engine::CanvasGroup>();
        templates.CreateObject("Text", &root.transform()).AddComponent<engine::TextLabel>();
        return root;
    }
};

}  // namespace game::test
