#pragma once
// What the car and hand panels share: ownership in the preference store (the model's name +
// "Owned" = 1), the buy, ad and select buttons that follow it, buying with coins, which item the
// player really has in use, and easing the stat bars.
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class SceneObject;
class Slider;
class TextLabel;
}  // namespace engine

namespace game::selection {

struct ShopButtons {
    engine::Ref<engine::SceneObject> selectButton;
    engine::Ref<engine::SceneObject> buyButton;
    engine::Ref<engine::Button> rewardButton;  // none: the panel has no ad unlock
    engine::Ref<engine::TextLabel> priceText;
};

std::string OwnedKey(std::string_view modelName);
bool IsOwned(std::string_view modelName);
void SetOwned(std::string_view modelName);
// Owned, or free or unlocked, which the panel makes owned as soon as it shows the item.
bool Owns(std::string_view modelName, int price, bool unlocked);

// A free or unlocked item becomes owned; then an owned item offers select, any other buy with
// its price and the rewarded ad that unlocks it.
void ShowOwnership(std::string_view modelName, int price, bool unlocked, const ShopButtons& buttons);

// Takes the price from the wallet and owns the item; short of coins (or without a wallet) opens
// the coins menu, which offers `watchAd`, and changes nothing. True when bought.
bool BuyWithCoins(std::string_view modelName, int price, const engine::Ref<engine::SceneObject>& coinsMenu,
                  std::function<void()> watchAd);

// The item in use: the stored choice when the player owns it, else the first owned item (an older
// save may name an item that was only looked at), else 0.
int InUse(int chosen, const std::vector<bool>& owned);

// One frame of a stat bar easing to its target.
void EaseBar(const engine::Ref<engine::Slider>& bar, float target);

}  // namespace game::selection
