#include "game/progression/CoinHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/data/PrefTransaction.h"
#include "engine/data/RestoredPrefs.h"
#include "engine/data/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITweens.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/DayTimerManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/effects/ImageFader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace game {
namespace {

constexpr engine::Color kGain{0, 1, 0, 1};
constexpr engine::Color kSpend{1, 0, 0, 1};
constexpr float kLevelAdvanceDelay = 2;
constexpr float kFloatingNumberLife = 1.2f;
constexpr float kFloatingNumberGap = 12;  // canvas units between the coin label and a floating number

using KeptValue = std::variant<std::int32_t, float, std::string>;

std::string ValueText(const std::map<std::string_view, KeptValue>& kept, std::string_view key) {
    auto found = kept.find(key);
    if (found == kept.end()) return {};
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

// Beside the coin label, on the side that faces the middle of the screen: a number landing on the
// label would hide the balance it changes. In the canvas's own units, from its middle.
engine::Vector2 BesideCoinLabel(engine::UIRect& label, engine::Canvas& canvas, float numberHalfWidth) {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float bottom = left, top = right;
    for (const engine::Vector2& corner : label.GetScreenCorners()) {
        const engine::Vector3 local = canvas.transform().InverseTransformPoint({corner.x, corner.y, 0});
        left = std::min(left, local.x);
        right = std::max(right, local.x);
        bottom = std::min(bottom, local.y);
        top = std::max(top, local.y);
    }
    const float middleX = canvas.rect().rect().center().x;
    const float offset = numberHalfWidth + kFloatingNumberGap;
    const float x = (left + right) / 2 < middleX ? right + offset : left - offset;
    return {x, (bottom + top) / 2};
}

// Restored balances can be anything; the sum is taken in 64 bits so it cannot overflow.
int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void SaveDayClock() {
    if (auto& clock = Game_Controller::Instance().dayTimerManager) clock->SaveData();
}

}  // namespace

void CoinHandler::OnCreate() {
    if (ClaimProcessWide()) return;
    // A reloaded scene brings its own wallet: the persistent one keeps the balance and takes
    // over this scene's label before this one goes.
    CoinHandler& kept = *instance();
    if (coinTextUIRect) kept.coinTextUIRect = coinTextUIRect;
    if (coinText) kept.SetCoinTextTarget(coinText.get());
}

void CoinHandler::Start() {
    LoadCoins();
    AnimateCoinChange(coins, coins, true, true);
}

// ---- Balance ---------------------------------------------------------------------------------

// No spending takes the balance below 0, so a negative one is not the player's.
void CoinHandler::LoadCoins() { coins = engine::RestoreInt(CoinsKey, 0, 0, std::numeric_limits<int>::max()); }

void CoinHandler::SaveCoins() {
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(CoinsKey, coins);
    store.Save();
}

void CoinHandler::AddCoins(int amount) {
    if (amount <= 0) return;
    const int old = coins;
    // A wrap would turn a rich player's balance negative; holding at the top loses less.
    coins = SaturatingAdd(coins, amount);
    SaveCoins();
    AnimateCoinChange(old, coins, true, false);
    ShowFloatingNumberToCoin(fmt::format("+{}", amount), kGain);
    if (auto& sound = Game_Controller::Instance().soundManager) sound->PlayCash();
}

bool CoinHandler::DeductCoins(int amount) {
    if (amount <= 0) return false;
    if (coins < amount) {
        engine::Log::Warning("Not enough coins!");
        return false;
    }
    const int old = coins;
    coins -= amount;
    SaveCoins();
    AnimateCoinChange(old, coins, false, false);
    ShowFloatingNumberToCoin(fmt::format("-{}", amount), kSpend);
    return true;
}

void CoinHandler::BuyItem(int itemCost) {
    if (DeductCoins(itemCost))
        engine::Log::Info("Item purchased successfully.");
    else
        engine::Log::Warning("Insufficient funds to buy this item.");
}

void CoinHandler::ResetCoins() {
    coins = 0;
    SaveCoins();
    AnimateCoinChange(coins, coins, true, true);
}

void CoinHandler::SetCoinTextTarget(engine::TextLabel* newCoinText) {
    coinText = newCoinText;
    AnimateCoinChange(coins, coins, true, true);
}

// ---- Showing it ------------------------------------------------------------------------------

void CoinHandler::AnimateCoinChange(int fromValue, int toValue, bool isAddition, bool instant) {
    if (!coinText) return;
    engine::TextLabel& label = *coinText;
    engine::Transform& pose = label.transform();
    engine::Tweens::Kill(pose);
    pose.SetLocalScale({1, 1, 1});

    // No target: a new count does not stop an earlier one, it overtakes it.
    Ref<engine::TextLabel> shown = coinText;
    engine::Tweens::To([fromValue] { return fromValue; },
                       [shown](int value) {
                           if (shown) shown->text = fmt::format("${}", value);
                       },
                       toValue, instant ? 0.f : 0.5f)
        .SetEase(engine::Ease::OutCubic);

    engine::Tweens::PunchScale(pose, {0.3f, 0.3f, 0}, 0.4f, 8, 1).SetEase(engine::Ease::OutBack);
    const engine::Color base = textBaseColor;
    engine::Tweens::ColorTo(label, isAddition ? kGain : kSpend, 0.2f).OnComplete([shown, base] {
        if (shown) engine::Tweens::ColorTo(*shown, base, 0.4f);
    });

    OnCoinChanged.Invoke(coins);
}

void CoinHandler::ShowFloatingNumberToCoin(const std::string& text, engine::Color color) {
    if (!floatingNumberPrefab) floatingNumberPrefab = engine::Resources::LoadTemplate("FloatingNumberUI");
    if (!floatingNumberPrefab || !coinTextUIRect) return;
    engine::Canvas* canvas = coinTextUIRect->canvas();
    if (!canvas) return;

    engine::SceneObject& copy = engine::Instantiate(*floatingNumberPrefab, &canvas->transform());
    engine::Destroy(copy, kFloatingNumberLife);
    auto* rect = copy.GetComponent<engine::UIRect>();
    auto* group = copy.GetComponent<engine::CanvasGroup>();
    auto labels = copy.GetComponentsInChildren<engine::TextLabel>();
    if (!rect || !group || labels.empty()) {
        engine::Log::Warning(
            "FloatingNumberUI needs a UIRect and a CanvasGroup on its root and a TextLabel; no number shown");
        return;
    }
    labels.front()->text = text;
    labels.front()->color = color;
    copy.transform().SetAsLastSibling();

    const engine::Vector2 coinPoint = BesideCoinLabel(*coinTextUIRect, *canvas, rect->sizeDelta.x / 2);
    const engine::Vector2 centrePoint = canvas->rect().rect().center();

    // Gains fly from the middle of the screen to the counter, spendings away from it.
    const bool gain = text.starts_with('+');
    rect->anchoredPosition = gain ? centrePoint : coinPoint;
    const engine::Vector2 destination = gain ? coinPoint : centrePoint;
    group->alpha = 0;
    engine::Tweens::Fade(*group, 1, 0.2f);
    engine::Tweens::MoveAnchored(*rect, destination, 0.6f).SetEase(engine::Ease::InOutCubic);
    engine::Tweens::Fade(*group, 0, 0.3f).SetDelay(0.6f);
}

// ---- Level advance ---------------------------------------------------------------------------

void CoinHandler::NextLevel() { StartRoutine(ProceedToNextLevelAfterDelay(kLevelAdvanceDelay)); }

engine::Routine CoinHandler::ProceedToNextLevelAfterDelay(float delay) {
    co_await engine::Wait(delay);
    // The next level, or the wipe and the new game, commit as one.
    engine::PrefTransaction advance;
    engine::PrefStore& store = engine::PrefStore::Current();
    const int selectedLevel = SaturatingAdd(store.GetInt(keys::SelectedLevel, 0), 1);
    store.SetInt(keys::SelectedLevel, selectedLevel);
    engine::Log::Info("Selected level: {}", selectedLevel);
    const int totalLevels = store.GetInt(keys::TotalLevels, 0);
    engine::Log::Info("Total levels: {}", totalLevels);

    if (selectedLevel > totalLevels) {
        ClearPreferencesExcept(keys::KeptOnGameOver);
        engine::PrefStore::Current().SetInt(keys::SelectedLevel, 0);
        engine::Log::Info("=========Game Over");
    } else {
        SaveDayClock();
        engine::PrefStore::Current().Save();
        engine::Log::Info("----------Next Level");
    }
    // The fader reloads the play scene once the screen is covered; without one the level still
    // has to advance, so the scene is reloaded uncovered.
    if (auto& fader = Game_Controller::Instance().imageFader) {
        fader->FadeIn();
    } else {
        engine::SceneManager& scenes = engine::Engine::Current().scenes();
        scenes.LoadScene(scenes.ActiveSceneName());
    }
    AppLovinAndAdmobManager::RequestInterstitial(AppLovinAndAdmobManager::InterstitialAdPlacement::Complete);
}

void CoinHandler::ClearPreferencesExcept(std::span<const std::string_view> keysToKeep) {
    // Deleting everything and writing the kept keys back is one step: a quit between the two
    // must not lose the coins, nor leave the level index past the last level.
    engine::PrefTransaction wipe;
    SaveDayClock();
    engine::PrefStore& store = engine::PrefStore::Current();

    // Each key is read in the kind it is stored in, so no stored value can be mistaken for absent.
    std::map<std::string_view, KeptValue> kept;
    for (std::string_view key : keysToKeep) {
        const std::optional<engine::PrefKind> kind = store.Kind(key);
        if (!kind) continue;
        switch (*kind) {
        case engine::PrefKind::Int: kept.emplace(key, store.GetInt(key)); break;
        case engine::PrefKind::Float: kept.emplace(key, store.GetFloat(key)); break;
        case engine::PrefKind::String: kept.emplace(key, store.GetString(key)); break;
        }
    }

    store.DeleteAll();
    for (const auto& [key, value] : kept) {
        std::visit(
            [&store, &name = key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::int32_t>)
                    store.SetInt(name, v);
                else if constexpr (std::is_same_v<V, float>)
                    store.SetFloat(name, v);
                else
                    store.SetString(name, v);
            },
            value);
    }

    engine::Log::Info("value of FirstTime {}", ValueText(kept, keys::FirstTime));
    engine::Log::Info("value of CurrentCoins{}", ValueText(kept, keys::CurrentCoins));
    store.Save();
}

}  // namespace game
