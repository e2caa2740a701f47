#pragma once
// The bot in the shop mode: walks to the money bag and takes its cash, walks to the garden shop,
// talks to the store keeper, opens the shop, puts two items in the cart, buys them, closes the
// panel and uses the first slot so the item appears in the hand. It uses the bot's own hands
// (walking, turning, tapping) and reads game state only to decide.
namespace app {

class BotHands;

class AutoplayShop {
public:
    explicit AutoplayShop(BotHands& botHands) : hands(botHands) {}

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
    void Next(Phase next, int waitFrames);

    BotHands& hands;
    Phase phase = Phase::MoneyBag;
    int aimFrames = 0;
    int bought = 0;
    bool used = false;
};

}  // namespace app
