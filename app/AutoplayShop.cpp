#include "app/AutoplayShop.h"

#include "app/AutoplayBot.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/ui/PointerHandler.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CoinHandler.h"
#include "game/shop/ShopManager.h"
#include "game/shop/WeedInventoryManager.h"
#include "sdk/fpc/FirstPersonController.h"

#include <fmt/format.h>

namespace app {
namespace {

constexpr float kReach = 1.8f;       // metres south of the bag
constexpr float kKeeperReach = 2.6f;  // metres in front of the keeper, across the counter
constexpr int kCartItems = 2;

int Coins() {
    auto& wallet = game::Game_Controller::Instance().coinHandler;
    return wallet ? wallet->GetCurrentCoins() : 0;
}

bool Shown(engine::Engine& engine, const char* path) {
    engine::SceneObject* object = engine.scenes().Find(path);
    return object && object->activeInHierarchy();
}

}  // namespace

void AutoplayShop::Next(Phase next, int waitFrames) {
    phase = next;
    aimFrames = 0;
    bot.Wait(waitFrames);
}

void AutoplayShop::Step() {
    switch (phase) {
        case Phase::MoneyBag: return TakeTheCash();
        case Phase::Keeper: return TalkToTheKeeper();
        case Phase::Converse:
            if (bot.Tap("HUD/MessagePanel/DealButton")) {
                bot.Say("chose Shop");
                Next(Phase::Cart, 50);
            }
            return;
        case Phase::Cart: return FillTheCart();
        case Phase::Purchase: {
            if (!bot.Tap("HUD/ShopPanel/CashPanel/Purchase")) return;
            return Next(Phase::Close, 30);
        }
        case Phase::Close:
            if (bot.Tap("HUD/ShopPanel/Close")) {
                if (auto& inventory = game::Game_Controller::Instance().weedInventoryManager)
                    bought = static_cast<int>(inventory->Slots().size()) - inventory->GetEmptySlotCount();
                bot.Say(fmt::format("bought {} items", bought));
                bot.Say(fmt::format("closed the shop with {} coins left", Coins()));
                Next(Phase::UseSlot, 20);
            }
            return;
        case Phase::UseSlot: return UseTheFirstSlot();
        case Phase::Done: return;
    }
}

void AutoplayShop::TakeTheCash() {
    engine::SceneObject* bag = bot.engine.scenes().Find("MoneyBagBin/CashBag");
    if (!bag || !bag->activeInHierarchy()) {
        bot.Say("the money bag is gone already");
        return Next(Phase::Keeper, 0);
    }
    const engine::Vector3 at = bag->transform().position();
    if (!bot.WalkTo(at - engine::Vector3(0, 0, kReach), 0.35f)) return;
    // The bag rises while the bot stands by: aim at where it is now, and give it its half second.
    if (!bot.Face(bag->transform().position()) || ++aimFrames < 40) return;
    const int before = Coins();
    if (!bot.Tap("HUD/PickButton")) return;
    bot.Say(fmt::format("took the money bag's cash: {} coins", before + 100));
    Next(Phase::Keeper, 60);
}

void AutoplayShop::TalkToTheKeeper() {
    engine::SceneObject* keeper = bot.engine.scenes().Find("GardenShop/StoreKeeper");
    if (!keeper) return;
    const engine::Vector3 at = keeper->transform().position();
    if (!bot.WalkTo(at - engine::Vector3(0, 0, kKeeperReach), 0.35f)) return;
    if (!bot.Face(at + engine::Vector3(0, 1.45f, 0)) || ++aimFrames < 4) return;
    if (!bot.Tap("HUD/PickButton")) return;
    bot.Say("talked to the store keeper");
    Next(Phase::Converse, 45);
}

void AutoplayShop::FillTheCart() {
    auto& shop = game::Game_Controller::Instance().shopManager;
    if (!shop || !Shown(bot.engine, "HUD/ShopPanel")) return;
    const int inCart = static_cast<int>(shop->CartEntries().size());
    if (inCart >= kCartItems) {
        bot.Say(fmt::format("the cart holds {} items, {}", inCart, game::ShopManager::TotalText(shop->TotalCost())));
        return Next(Phase::Purchase, 10);
    }
    if (TapChild("HUD/ShopPanel/CashPanel/Items", inCart, "Button")) {
        bot.Say(fmt::format("put {} in the cart", shop->shopItems.at(inCart)->itemName));
        bot.Wait(10);
    }
}

void AutoplayShop::UseTheFirstSlot() {
    if (const engine::SceneObject* held = game::Game_Controller::Instance().activeSpawnedItem.get()) {
        used = true;
        bot.Say(fmt::format("holds {} in the hand", held->name));
        return Next(Phase::Done, 0);
    }
    if (TapChild("HUD/InventoryUI/Grid", 0, "")) bot.Wait(30);
}

bool AutoplayShop::TapChild(const std::string& list, int index, const std::string& part) {
    engine::SceneObject* parent = bot.engine.scenes().Find(list);
    if (!parent || index >= parent->transform().childCount()) return false;
    engine::Transform& row = parent->transform().GetChild(index);
    engine::Transform* target = part.empty() ? &row : row.Find(part);
    auto* handler = target ? target->object().GetComponent<engine::PointerHandler>() : nullptr;
    return handler && bot.Tap(*handler);
}

void AutoplayShop::PrintSummary() const {
    engine::PrefStore& prefs = engine::PrefStore::Current();
    fmt::print("[bot] summary: bought {} items, {} an item, CurrentCoins {}, FirstTimeObjective {}\n", bought,
               used ? "used" : "did not use", prefs.GetInt(game::keys::CurrentCoins),
               prefs.GetInt(game::keys::FirstTimeObjective));
}

}  // namespace app
