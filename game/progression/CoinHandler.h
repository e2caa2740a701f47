#pragma once
// The player's coin wallet: one process-wide instance that keeps the balance under
// "CurrentCoins", shows it on a label with a count, a punch and a floating +/- number, and tells
// listeners. It also runs the level advance of the trash mode, because it is the one manager
// that survives the scene reload that advance triggers.
#include "engine/core/EventSlot.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/PrefKeys.h"
#include "game/core/ProcessWide.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class TextLabel;
class UIRect;
}  // namespace engine

namespace game {

class CoinHandler final : public ProcessWide<CoinHandler, &Game_Controller::coinHandler> {
public:
    template <typename T>
    using Ref = engine::Ref<T>;

    enum class Mode { trash = 0, weed = 1 };

    static constexpr std::string_view CoinsKey = keys::CurrentCoins;

    // Set in the scene.
    Mode mode = Mode::trash;  // no operation of the wallet reads it
    Ref<engine::TextLabel> coinText;
    Ref<engine::UIRect> coinTextUIRect;  // floating numbers start (spendings) or end (gains) beside it
    engine::Color textBaseColor{1, 1, 1, 1};
    Ref<engine::SceneObject> floatingNumberPrefab;  // loaded from "FloatingNumberUI" when unset

    // Raised with the balance after every animation start.
    engine::EventSlot<int> OnCoinChanged;

    int currentCoins() const { return coins; }
    int GetCurrentCoins() const { return coins; }

    // Adds a positive amount (non-positive ones are ignored); the balance saturates at the
    // largest 32-bit value instead of wrapping.
    void AddCoins(int amount);
    // Removes a positive amount if the balance covers it; true when done.
    bool DeductCoins(int amount);
    void BuyItem(int itemCost);
    void ResetCoins();
    // Makes the label the balance label and shows the balance on it at once.
    void SetCoinTextTarget(engine::TextLabel* newCoinText);
    // The trash level is done: two seconds later the next level (or, past the last, a new game).
    void NextLevel();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect();

private:
    void LoadCoins();
    void SaveCoins();
    void AnimateCoinChange(int fromValue, int toValue, bool isAddition, bool instant);
    void ShowFloatingNumberToCoin(const std::string& text, engine::Color color);
    engine::Routine ProceedToNextLevelAfterDelay(float delay);
    // The game-over wipe: every key but these is deleted; each kept one keeps its kind and value.
    static void ClearPreferencesExcept(std::span<const std::string_view> keysToKeep);

    int coins = 0;
    engine::ListenerId rewardListener = 0;
};

}  // namespace game
