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

#include <algorithm>

namespace game::selection {

std::string OwnedKey(std::string_view modelName) { return std::string(modelName) + std::string(keys::OwnedSuffix); }

bool IsOwned(std::string_view modelName) { return engine::PrefStore::Current().GetInt(OwnedKey(modelName), 0) == 1; }

void SetOwned(std::string_view modelName) { engine::PrefStore::Current().SetInt(OwnedKey(modelName), 1); }

void ShowOwnership(std::string_view modelName, int price, bool unlocked, const ShopButtons& buttons) {
    if (price <= 0 || unlocked) SetOwned(modelName);
    if (IsOwned(modelName)) {
        if (buttons.buyButton) {
            if (auto* caption = buttons.buyButton->GetComponentInChildren<engine::TextLabel>(true)) caption->text.clear();
            buttons.buyButton->SetActive(false);
        }
        if (buttons.selectButton) buttons.selectButton->SetActive(true);
        if (buttons.rewardButton) buttons.rewardButton->object().SetActive(false);
    } else {
        if (buttons.priceText) buttons.priceText->text = std::to_string(price);
        if (buttons.selectButton) buttons.selectButton->SetActive(false);
        if (buttons.buyButton) buttons.buyButton->SetActive(true);
    }
}

bool BuyWithCoins(std::string_view modelName, int price, const engine::Ref<engine::SceneObject>& coinsMenu) {
    CoinHandler* wallet = CoinHandler::instance();
    if (!wallet) engine::Log::Warning("No wallet in this scene; {} cannot be bought", modelName);
    if (!wallet || wallet->GetCurrentCoins() < price) {
        if (coinsMenu) coinsMenu->SetActive(true);
        return false;
    }
    wallet->DeductCoins(price);
    SetOwned(modelName);
    return true;
}

void EaseBar(const engine::Ref<engine::Slider>& bar, float target) {
    if (!bar) return;
    const float t = std::clamp(5 * engine::Time::deltaTime(), 0.0f, 1.0f);
    bar->SetValue(bar->value() + (target - bar->value()) * t);
}

}  // namespace game::selection
