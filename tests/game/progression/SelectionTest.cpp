// The main menu's car and hand panels as a player uses them: free cars owned on sight, the price
// on the Buy button, buying with too few coins (the coins panel and its ad) and with enough, the
// ad unlock, a look at an unowned item that changes no choice, the game-over wipe, the stepping
// car panel's wrap-around, and the hand in use worn in the street.
#include "engine/core/SceneObject.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/ads/RewardHandler.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CharacterSelectionDifferentPos.h"
#include "game/progression/CharacterSelectionManager.h"
#include "game/progression/CoinHandler.h"
#include "game/progression/HandSelection.h"
#include "game/progression/HandSelectionDiffPos.h"
#include "tests/game/StreetFixture.h"

#include <string>

namespace game {
namespace {

constexpr const char* kCars = "Menu/Shop/Box";
constexpr const char* kHands = "Menu/Hands/Box";

class SelectionTest : public test::StreetFixture {
protected:
    SelectionTest() { store->SetInt(keys::FirstTime, 1); }

    void OpenCars(int coins) {
        store->SetInt(keys::CurrentCoins, coins);
        engine.scenes().LoadScene("MainMenu");
        Frames(160);  // past the intro card
        ASSERT_TRUE(Tap("Menu/MainMenu/Shop"));
        Frames(1);
    }
    void TapIn(const char* panel, const std::string& path) {
        ASSERT_TRUE(Tap(std::string(panel) + "/" + path)) << path;
        Frames(1);
    }
    bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
    std::string Text(const std::string& path) { return Find(path)->GetComponent<engine::TextLabel>()->text; }
    int Coins() { return CoinHandler::instance()->GetCurrentCoins(); }
    std::string ShownCar() {
        auto* panel = engine.scenes().FindObjectOfType<CharacterSelectionDifferentPos>();
        return panel->currentCar ? panel->currentCar->name : "";
    }
    // The hand model wears a skin as the tint of its model.
    engine::Color Tint(const std::string& path) { return Find(path)->GetComponent<engine::ModelRenderer>()->color; }
    engine::Color SkinColour(int hand) { return HandSelection::instance()->hands.at(size_t(hand)).handMaterial->color; }
};

TEST_F(SelectionTest, AFreeCarIsOwnedOnSightAndACarIsBoughtOnlyWithEnoughCoins) {
    OpenCars(24999);
    EXPECT_EQ(ShownCar(), "CurbRunner(Clone)");
    EXPECT_EQ(store->GetInt("CurbRunnerOwned"), 1);  // free: owned without a purchase
    EXPECT_TRUE(Shown(std::string(kCars) + "/Select"));
    EXPECT_FALSE(Shown(std::string(kCars) + "/Buy"));

    TapIn(kCars, "Items/Item1");
    EXPECT_EQ(ShownCar(), "StreetSweeper(Clone)");
    EXPECT_EQ(store->GetInt(keys::SelectedPlayerCarIndex), 0);  // a look is not a choice
    EXPECT_TRUE(Shown(std::string(kCars) + "/Items/Item1/Highlight"));
    EXPECT_FALSE(Shown(std::string(kCars) + "/Items/Item0/Highlight"));
    EXPECT_EQ(Text(std::string(kCars) + "/Buy/Label"), "Buy");
    EXPECT_EQ(Text(std::string(kCars) + "/Buy/Price"), "25000");
    EXPECT_TRUE(Shown(std::string(kCars) + "/Ad"));
    EXPECT_FALSE(Shown(std::string(kCars) + "/Select"));

    TapIn(kCars, "Buy");
    EXPECT_TRUE(Shown("Menu/Cash"));  // the coins panel
    EXPECT_EQ(Text("Menu/Cash/Box/Missing"), "You need 1 more coins");
    EXPECT_TRUE(Shown("Menu/Cash/Box/WatchAd"));
    EXPECT_EQ(Coins(), 24999);
    EXPECT_EQ(store->GetInt("StreetSweeperOwned"), 0);

    CoinHandler::instance()->AddCoins(1);
    Frames(1);
    ASSERT_TRUE(Tap("Menu/Cash/Box/Back"));  // back from the coins panel to the cars
    EXPECT_FALSE(Shown("Menu/Cash"));
    EXPECT_EQ(ShownCar(), "StreetSweeper(Clone)");
    TapIn(kCars, "Buy");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(store->GetInt("StreetSweeperOwned"), 1);
    EXPECT_EQ(store->GetInt(keys::SelectedPlayerCarIndex), 1);  // bought while on show: chosen
    EXPECT_TRUE(Shown(std::string(kCars) + "/Select"));
    EXPECT_FALSE(Shown(std::string(kCars) + "/Buy"));
    EXPECT_FALSE(Shown(std::string(kCars) + "/Ad"));
}

// The stat rows are read against the strip behind them; a row half over its edge reads as cut off.
TEST_F(SelectionTest, TheCarsStatRowsLieOnTheirStrip) {
    OpenCars(0);
    const auto strip = Find(std::string(kCars) + "/Strip")->GetComponent<engine::UIRect>()->GetScreenCorners();
    for (const char* row : {"Speed", "Handling", "Braking"}) {
        const auto corners = Find(std::string(kCars) + "/" + row)->GetComponent<engine::UIRect>()->GetScreenCorners();
        EXPECT_GE(corners[0].y, strip[0].y) << row;  // bottom-left, y up
        EXPECT_LE(corners[1].y, strip[1].y) << row;  // top-left
    }
}

TEST_F(SelectionTest, AnAdUnlocksACarAndAGameOverTakesBackAllButTheFreeOnes) {
    OpenCars(0);
    TapIn(kCars, "Items/Item3");
    auto& panel = *engine.scenes().FindObjectOfType<CharacterSelectionDifferentPos>();
    panel.BuyCarThroughAd();
    EXPECT_EQ(store->GetInt("NightRacerOwned"), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Shown(std::string(kCars) + "/Select"));

    store->DeleteAll();  // the game-over wipe
    store->SetInt(keys::FirstTime, 1);
    OpenCars(0);
    EXPECT_EQ(store->GetInt("CurbRunnerOwned"), 1);
    TapIn(kCars, "Items/Item3");
    EXPECT_EQ(store->GetInt("NightRacerOwned"), 0);
    EXPECT_TRUE(Shown(std::string(kCars) + "/Buy"));
}

// "Watch ad", on the panel or on the coins panel, names the unlock; the watched ad's reward then
// unlocks the item it was for, makes it the choice and pays no coins.
TEST_F(SelectionTest, AWatchedUnlockAdUnlocksTheItemItWasFor) {
    OpenCars(0);
    Game_Controller& registry = Game_Controller::Instance();
    ASSERT_TRUE(registry.rewardHandler);
    TapIn(kCars, "Items/Item3");
    TapIn(kCars, "Ad");
    EXPECT_EQ(registry.rewardedState, "CarUnlock");
    registry.rewardHandler->GiveReward();  // what the ad layer does once the ad was watched
    EXPECT_EQ(store->GetInt("NightRacerOwned"), 1);
    EXPECT_EQ(store->GetInt(keys::SelectedPlayerCarIndex), 3);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Shown(std::string(kCars) + "/Select"));

    TapIn(kCars, "Hands");
    TapIn(kHands, "Items/Item2");
    TapIn(kHands, "Buy");
    EXPECT_EQ(Text("Menu/Cash/Box/Missing"), "You need 15000 more coins");
    TapIn("Menu/Cash/Box", "WatchAd");
    EXPECT_FALSE(Shown("Menu/Cash"));
    EXPECT_EQ(registry.rewardedState, "HandUnlock");
    registry.rewardHandler->GiveReward();
    EXPECT_EQ(store->GetInt("RubberGloveOwned"), 1);
    EXPECT_EQ(store->GetInt(keys::SelectedPlayerHandIndex), 2);
}

TEST_F(SelectionTest, TheSteppingCarPanelWrapsAroundAndOwnsByItsCopies) {
    engine.scenes().LoadScene("MainMenu");
    Frames(1);
    auto& stepper = Find("Menu")->AddComponent<CharacterSelectionManager>();
    ASSERT_EQ(stepper.createdCars.size(), 4u);
    EXPECT_TRUE(stepper.createdCars[0]->activeSelf());
    EXPECT_EQ(store->GetInt("CurbRunner(Clone)Owned"), 1);
    EXPECT_EQ(store->GetInt("CurbRunnerOwned"), 0);  // the row panel's key is its own
    stepper.NegativeCarIndex();
    EXPECT_EQ(stepper.carIndex, 3);
    EXPECT_TRUE(stepper.createdCars[3]->activeSelf());
    EXPECT_FALSE(stepper.createdCars[0]->activeSelf());
    EXPECT_EQ(store->GetInt(keys::SelectedPlayerCarIndex), 3);
    stepper.PositiveCarIndex();
    EXPECT_EQ(stepper.carIndex, 0);
}

TEST_F(SelectionTest, TheStreetWearsTheOwnedChoiceNotTheLastLook) {
    OpenCars(5000);
    TapIn(kCars, "Hands");
    EXPECT_TRUE(Shown("Preview/Hand"));
    EXPECT_EQ(Tint("Preview/Hand/Arm"), SkinColour(0));
    TapIn(kHands, "Items/Item1");
    EXPECT_EQ(Tint("Preview/Hand/Arm"), SkinColour(1));
    TapIn(kHands, "Buy");
    EXPECT_EQ(store->GetInt("WorkGloveOwned"), 1);
    EXPECT_EQ(store->GetInt(keys::SelectedPlayerHandIndex), 1);
    TapIn(kHands, "Items/Item3");  // tried on, not bought
    EXPECT_EQ(Tint("Preview/Hand/Arm"), SkinColour(3));
    TapIn(kHands, "Back");
    EXPECT_FALSE(Shown("Preview/Hand"));  // the car panel shows no hand
    TapIn(kCars, "Hands");
    EXPECT_EQ(Tint("Preview/Hand/Arm"), SkinColour(1));  // the panel reopens on the hand in use

    Play();
    EXPECT_EQ(Tint("FirstPersonController/Joint/PlayerCamera/Hand/Arm"), SkinColour(1));

    // A stored choice the player does not own (an older save kept the last look) gives way to the
    // first owned hand.
    store->SetInt(keys::SelectedPlayerHandIndex, 3);
    Play();
    EXPECT_EQ(Tint("FirstPersonController/Joint/PlayerCamera/Hand/Arm"), SkinColour(0));
}

}  // namespace
}  // namespace game
