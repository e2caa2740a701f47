#pragma once
// The bot in the shop mode: walks to the money bag and takes its cash, walks to the garden shop,
// talks to the store keeper, opens the shop, puts two items in the cart, buys them, closes the
// panel and uses the first slot so the item appears in the hand. It uses the bot's own hands
// (walking, turning, tapping) and reads game state only to decide.
#include <string>

namespace engine {
class PointerHandler;
}

namespace app {

class AutoplayBot;

class AutoplayShop {
public:
    explicit AutoplayShop(AutoplayBot& driver) : bot(driver) {}

    // Takes the frame once the square has loaded.
    void Step();
    bool Done() const { return phase == Phase::Done; }
    bool Bought() const { return bought > 0; }
    bool Used() const { return used; }
    void PrintSummary() const;

private:
    enum class Phase { MoneyBag, Keeper, Converse, Cart, Purchase, Close, UseSlot, Done };

    void TakeTheCash();
    void TalkToTheKeeper();
    void FillTheCart();
    void UseTheFirstSlot();
    bool TapChild(const std::string& list, int index, const std::string& part);
    void Next(Phase next, int waitFrames);

    AutoplayBot& bot;
    Phase phase = Phase::MoneyBag;
    int aimFrames = 0;
    int bought = 0;
    bool used = false;
};

}  // namespace app
