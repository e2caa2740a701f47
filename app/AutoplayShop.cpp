/*
 * Plays the shop visit as a state machine. One call of Step runs the current phase, which returns
 * early until its walk, aim or tap succeeds and is tried again on a later call. Next then moves on
 * and asks BotHands for a pause, so the game has frames to react in. Wallet, cart and inventory
 * are read through Game_Controller.
 */
#include "app/AutoplayShop.h"

#include "app/BotHands.h"
#include "app/BotPaths.h"
#include "engine/core/Transform.h"
#include "engine/data/PrefStore.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CoinHandler.h"
#include "game/shop/ShopManager.h"
#include "game/shop/WeedInventoryManager.h"

#include <fmt/format.h>

namespace app {
namespace {

// WalkTo stops within 0.35 of the spot, so the bot ends up 1.45 to 2.15 metres from the bag,
// measured flat.
constexpr float kReach = 1.8f;       // metres south of the bag
constexpr float kKeeperReach = 2.6f;  // metres in front of the keeper, across the counter
constexpr int kCartItems = 2;

int Coins() {
    auto& wallet = game::Game_Controller::Instance().coinHandler;
    return wallet ? wallet->GetCurrentCoins() : 0;
}

}  // namespace

// aimFrames has to restart at 0: the bag's phase leaves it at 40 or more, which would satisfy the
// keeper's count of 4 at once.
void AutoplayShop::Next(Phase next, int waitFrames) {
    phase = next;
    aimFrames = 0;
    hands.Wait(waitFrames);
}

void AutoplayShop::Step() {
    switch (phase) {
        case Phase::MoneyBag: return TakeTheCash();
        case Phase::Keeper: return TalkToTheKeeper();
        case Phase::Converse:
            if (hands.Tap(paths::kDealButton)) {
                BotSays("chose Shop");
                Next(Phase::Cart, 50);
            }
            return;
        case Phase::Cart: return FillTheCart();
        case Phase::Purchase: {
            if (!hands.Tap(paths::kPurchase)) return;
            return Next(Phase::Close, 30);
        }
        case Phase::Close:
            if (hands.Tap(paths::kShopClose)) {
                // Counts filled slots: 8 slots with 6 empty make 2. Without an inventory manager
                // bought stays 0 and Bought() is false.
                if (auto& inventory = game::Game_Controller::Instance().weedInventoryManager)
                    bought = static_cast<int>(inventory->Slots().size()) - inventory->GetEmptySlotCount();
                BotSays(fmt::format("bought {} items", bought));
                BotSays(fmt::format("closed the shop with {} coins left", Coins()));
                Next(Phase::UseSlot, 20);
            }
            return;
        case Phase::UseSlot: return UseTheFirstSlot();
        case Phase::Done: return;
    }
}

void AutoplayShop::TakeTheCash() {
    engine::SceneObject* bag = hands.Find(paths::kMoneyBag);
    if (!bag || !bag->activeInHierarchy()) {
        BotSays("the money bag is gone already");
        return Next(Phase::Keeper, 0);
    }
    const engine::Vector3 at = bag->transform().position();
    if (!hands.WalkTo(at - engine::Vector3(0, 0, kReach), 0.35f)) return;
    // The bag rises while the bot stands by: aim at where it is now, and give it its half second.
    if (!hands.Face(bag->transform().position()) || ++aimFrames < 40) return;
    // Read before the tap, since the line printed is this plus 100 and not a second look at the
    // wallet: 50 prints 150.
    const int before = Coins();
    if (!hands.Tap(paths::kPickButton)) return;
    BotSays(fmt::format("took the money bag's cash: {} coins", before + 100));
    Next(Phase::Keeper, 60);
}

void AutoplayShop::TalkToTheKeeper() {
    engine::SceneObject* keeper = hands.Find(paths::kStoreKeeper);
    if (!keeper) return;
    const engine::Vector3 at = keeper->transform().position();
    if (!hands.WalkTo(at - engine::Vector3(0, 0, kKeeperReach), 0.35f)) return;
    // Aims 1.45 metres above the keeper's position. A frame counts only while Face reports the aim
    // is on, as || skips the increment otherwise.
    if (!hands.Face(at + engine::Vector3(0, 1.45f, 0)) || ++aimFrames < 4) return;
    if (!hands.Tap(paths::kPickButton)) return;
    BotSays("talked to the store keeper");
    Next(Phase::Converse, 45);
}

void AutoplayShop::FillTheCart() {
    auto& shop = game::Game_Controller::Instance().shopManager;
    if (!shop || !hands.Shown(paths::kShopPanel)) return;
    // The cart's size is also the index of the next item: 0 taps the first, 1 the second, 2 goes
    // on to Purchase. The list's children have to be in the order of shopItems for the printed
    // name to match.
    const int inCart = static_cast<int>(shop->CartEntries().size());
    if (inCart >= kCartItems) {
        BotSays(fmt::format("the cart holds {} items, {}", inCart, game::ShopManager::TotalText(shop->TotalCost())));
        return Next(Phase::Purchase, 10);
    }
    if (hands.TapChild(paths::kShopItems, inCart, paths::kItemButton)) {
        BotSays(fmt::format("put {} in the cart", shop->shopItems.at(inCart)->itemName));
        hands.Wait(10);
    }
}

void AutoplayShop::UseTheFirstSlot() {
    if (const engine::SceneObject* held = game::Game_Controller::Instance().activeSpawnedItem.get()) {
        used = true;
        BotSays(fmt::format("holds {} in the hand", held->name));
        return Next(Phase::Done, 0);
    }
    // Tapped again after each pause until the check above finds an item in the hand.
    if (hands.TapChild(paths::kInventoryGrid, 0)) hands.Wait(30);
}

void AutoplayShop::PrintSummary() const {
    engine::PrefStore& prefs = engine::PrefStore::Current();
    fmt::print("[bot] summary: bought {} items, {} an item, CurrentCoins {}, FirstTimeObjective {}\n", bought,
               used ? "used" : "did not use", prefs.GetInt(game::keys::CurrentCoins),
               prefs.GetInt(game::keys::FirstTimeObjective));
}

}  // namespace app
