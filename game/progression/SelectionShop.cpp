/*
 * Holds the ownership rules of the selection panels as free functions, with the preference store
 * as their lasting state. Showing an item can itself grant it, while a purchase checks the wallet,
 * deducts the price and then marks the item owned. Ownership is keyed by model name alone, so two
 * items with the same name share one flag.
 */
#include "game/progression/SelectionShop.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CoinHandler.h"
#include "game/progression/CoinsMenu.h"

#include <algorithm>

namespace game::selection {

std::string OwnedKey(std::string_view modelName) { return std::string(modelName) + std::string(keys::OwnedSuffix); }

bool IsOwned(std::string_view modelName) { return engine::PrefStore::Current().GetInt(OwnedKey(modelName), 0) == 1; }

void SetOwned(std::string_view modelName) { engine::PrefStore::Current().SetInt(OwnedKey(modelName), 1); }

bool Owns(std::string_view modelName, int price, bool unlocked) { return price <= 0 || unlocked || IsOwned(modelName); }

void ShowOwnership(std::string_view modelName, int price, bool unlocked, const ShopButtons& buttons) {
    // Granting comes before the read below, so an item priced 0 already counts as owned and offers
    // select the first time it is shown.
    if (price <= 0 || unlocked) SetOwned(modelName);
    const bool owned = IsOwned(modelName);
    // The Buy button keeps its caption: only the price changes from item to item.
    if (buttons.priceText) buttons.priceText->text = owned ? "" : std::to_string(price);
    if (buttons.buyButton) buttons.buyButton->SetActive(!owned);
    if (buttons.selectButton) buttons.selectButton->SetActive(owned);
    if (buttons.rewardButton) buttons.rewardButton->object().SetActive(!owned);
}

bool BuyWithCoins(std::string_view modelName, int price, const engine::Ref<engine::SceneObject>& coinsMenu,
                  std::function<void()> watchAd) {
    CoinHandler* wallet = CoinHandler::instance();
    if (!wallet) engine::Log::Warning("No wallet in this scene; {} cannot be bought", modelName);
    if (!wallet || wallet->GetCurrentCoins() < price) {
        // With a price of 500 and 320 coins the menu is told 180; without a wallet the whole price
        // counts as missing.
        const int missing = wallet ? price - wallet->GetCurrentCoins() : price;
        if (auto* menu = coinsMenu ? coinsMenu->GetComponent<CoinsMenu>() : nullptr)
            menu->Show(missing, std::move(watchAd));
        else if (coinsMenu)
            coinsMenu->SetActive(true);
        return false;
    }
    wallet->DeductCoins(price);
    SetOwned(modelName);
    return true;
}

// With owned = {false, true, true}, a choice of 2 stays 2, while 0, -1 or 7 falls back to 1. The
// last return gives 0 even when nothing is owned or the list is empty, so a caller must rule out
// an empty list before indexing with it.
int InUse(int chosen, const std::vector<bool>& owned) {
    if (chosen >= 0 && chosen < int(owned.size()) && owned[size_t(chosen)]) return chosen;
    for (size_t i = 0; i < owned.size(); ++i)
        if (owned[i]) return int(i);
    return 0;
}

void EaseBar(const engine::Ref<engine::Slider>& bar, float target) {
    if (!bar) return;
    // The clamp stops a long frame from overshooting: at 0.02 s the bar covers a tenth of the
    // remaining gap, and from 0.2 s upwards it goes all the way to the target.
    const float t = std::clamp(5 * engine::Time::deltaTime(), 0.0f, 1.0f);
    bar->SetValue(bar->value() + (target - bar->value()) * t);
}

}  // namespace game::selection
