// The shipped shop square played through the HUD's touch path: the money bag's cash, the talk with
// the store keeper, a purchase at the counter and an item used from its slot.
#include "tests/game/world/PeopleFixture.h"

#include "engine/core/Time.h"
#include "engine/input/ControlBindings.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CoinHandler.h"
#include "game/shop/InventorySlot.h"
#include "game/shop/ShopManager.h"
#include "game/shop/WeedInventoryManager.h"
#include "tests/support/UITap.h"

using namespace engine;

namespace game {
namespace {

class WeedSceneTest : public test::PeopleFixture {
protected:
    void PlayWeed() {
        engine.scenes().LoadScene("Weed");
        Frames(40);
    }
    bool Shown(std::string_view path) { return Find(path)->activeInHierarchy(); }
    const std::string& Objective() { return Find("HUD/ObjectivePanel/ObjectiveText")->GetComponent<TextLabel>()->text; }
    int Coins() { return Game_Controller::Instance().coinHandler->GetCurrentCoins(); }
    bool TapChild(std::string_view list, int index, std::string_view part = "") {
        Transform& row = Find(list)->transform().GetChild(index);
        Transform* target = part.empty() ? &row : row.Find(part);
        auto* handler = target ? target->object().GetComponent<PointerHandler>() : nullptr;
        return handler && ::test::TapThroughUI(engine, *handler);
    }
};

TEST_F(WeedSceneTest, TheMoneyBagPaysForAPurchaseThatEndsUpInTheHand) {
    PlayWeed();
    EXPECT_EQ(store->GetInt(keys::FirstTimeObjective), 1);
    EXPECT_EQ(Objective(), "Find the money bag in the bin and take the cash");
    EXPECT_TRUE(Shown("Locations/MoneyBag"));
    EXPECT_FALSE(Shown("Locations/Shop"));

    // Up to the bin: the lid opens and the bag rises.
    const Vector3 bag = Find("MoneyBagBin/CashBag")->transform().position();
    LookFrom({bag.x, 0, bag.z - 1.8f}, bag);
    Seconds(0.7f);
    LookFrom({bag.x, 0, bag.z - 1.8f}, Find("MoneyBagBin/CashBag")->transform().position());
    ASSERT_TRUE(Tap("HUD/PickButton")) << "the cash prompt did not show";
    Seconds(1.5f);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(Shown("MoneyBagBin/CashBag"));
    EXPECT_EQ(Objective(), "Visit the garden shop and buy something for your garden");
    EXPECT_TRUE(Shown("Locations/Shop"));
    EXPECT_FALSE(Shown("Locations/MoneyBag"));

    // At the counter: the keeper's Shop choice opens the panel.
    const Vector3 keeper = Find("GardenShop/StoreKeeper")->transform().position();
    LookFrom({keeper.x, 0, keeper.z - 2.6f}, keeper + Vector3(0, 1.45f, 0));
    EXPECT_TRUE(Shown("HUD/ShopPrompt"));
    ASSERT_TRUE(Tap("HUD/PickButton")) << "the chat prompt did not show";
    Seconds(0.7f);
    ASSERT_TRUE(Tap("HUD/MessagePanel/DealButton"));
    Seconds(0.8f);
    ASSERT_TRUE(Shown("HUD/ShopPanel"));

    const char* items = "HUD/ShopPanel/CashPanel/Items";
    ASSERT_TRUE(TapChild(items, 0, "Button"));  // the watering can, $25
    ASSERT_TRUE(TapChild(items, 1, "Button"));  // the seed packet, $5
    Frames(1);
    EXPECT_EQ(Find("HUD/ShopPanel/CashPanel/Total")->GetComponent<TextLabel>()->text, "$30.00");
    ASSERT_TRUE(Tap("HUD/ShopPanel/CashPanel/Purchase"));
    Seconds(1);
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(Game_Controller::Instance().weedInventoryManager->GetEmptySlotCount(), 4);

    ASSERT_TRUE(Tap("HUD/ShopPanel/Close"));
    EXPECT_FALSE(Shown("HUD/ShopPanel"));
    ASSERT_TRUE(TapChild("HUD/InventoryUI/Grid", 0));
    Seconds(0.5f);
    SceneObject* held = InventorySlot::activeSpawnedItem.get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->transform().parent(), &Find("FirstPersonController/Joint/PlayerCamera/HoldPosition")->transform());
    EXPECT_EQ(held->name, "WateringCan(Clone)");
}

TEST_F(WeedSceneTest, LaterStartsGoStraightToTheShop) {
    store->SetInt(keys::FirstTimeObjective, 1);
    PlayWeed();
    EXPECT_EQ(Objective(), "Visit the garden shop and buy something for your garden");
    EXPECT_TRUE(Shown("Locations/Shop"));
    EXPECT_FALSE(Shown("Locations/MoneyBag"));
}

TEST_F(WeedSceneTest, TheCounterOpensOnTheEKeyAndTheTabsSwapPanels) {
    PlayWeed();
    const Vector3 keeper = Find("GardenShop/StoreKeeper")->transform().position();
    LookFrom({keeper.x, 0, keeper.z - 2.6f}, keeper + Vector3(0, 1.45f, 0));
    ASSERT_TRUE(Shown("HUD/ShopPrompt"));
    InputFeed::BeginFrame();
    InputFeed::KeyDown(Key::E);
    engine.Frame(Engine::kHeadlessFrameTime);
    InputFeed::KeyUp(Key::E);
    Frames(1);
    ASSERT_TRUE(Shown("HUD/ShopPanel"));

    ASSERT_TRUE(Tap("HUD/ShopPanel/FreeTab"));
    EXPECT_TRUE(Shown("HUD/ShopPanel/FreePanel"));
    EXPECT_FALSE(Shown("HUD/ShopPanel/CashPanel"));
    ASSERT_TRUE(Tap("HUD/ShopPanel/CashTab"));
    EXPECT_TRUE(Shown("HUD/ShopPanel/CashPanel"));
    EXPECT_FALSE(Shown("HUD/ShopPanel/FreePanel"));

    // Walking away hides the prompt.
    LookFrom({0, 0, -9}, keeper);
    Frames(3);
    EXPECT_FALSE(Shown("HUD/ShopPrompt"));
}

// A touch player at the counter gets a button that opens the shop, and no talk of keys; a key
// pressed turns the prompt into the keyboard's, a touch turns it back.
TEST_F(WeedSceneTest, TheCounterPromptFitsTouchAndKeyboard) {
    PlayWeed();
    const Vector3 keeper = Find("GardenShop/StoreKeeper")->transform().position();
    LookFrom({keeper.x, 0, keeper.z - 2.6f}, keeper + Vector3(0, 1.45f, 0));
    ASSERT_TRUE(Shown("HUD/ShopPrompt"));
    EXPECT_TRUE(Shown("HUD/ShopPrompt/Tap"));
    EXPECT_FALSE(Shown("HUD/ShopPrompt/Keys"));
    ASSERT_TRUE(Tap("HUD/ShopPrompt/Tap"));
    EXPECT_TRUE(Shown("HUD/ShopPanel"));
    ASSERT_TRUE(Tap("HUD/ShopPanel/Close"));
    EXPECT_FALSE(Shown("HUD/ShopPanel"));

    InputFeed::BeginFrame();
    InputFeed::KeyDown(Key::W);
    engine.Frame(Engine::kHeadlessFrameTime);
    InputFeed::KeyUp(Key::W);
    Frames(1);
    EXPECT_FALSE(Shown("HUD/ShopPrompt/Tap"));
    EXPECT_TRUE(Shown("HUD/ShopPrompt/Keys"));
    EXPECT_EQ(Find("HUD/ShopPrompt/Keys/Text")->GetComponent<TextLabel>()->text, "Press E to shop");

    // A finger on the look area.
    InputFeed::BeginFrame();
    InputFeed::TouchDown(0, {1500, 600});
    engine.Frame(Engine::kHeadlessFrameTime);
    InputFeed::BeginFrame();
    InputFeed::TouchUp(0, {1500, 600});
    engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_TRUE(Shown("HUD/ShopPrompt/Tap"));
    EXPECT_FALSE(Shown("HUD/ShopPrompt/Keys"));
}

// The counter's prompt names the key the player chose for the shop, which opens it; E no longer
// does. A pad's A presses the prompt's button.
TEST_F(WeedSceneTest, TheCounterOpensWithTheChosenKeyAndThePad) {
    struct DefaultsAfter {
        ~DefaultsAfter() { engine::ControlBindings::UseDefaults(); }
    } defaultsAfter;
    ASSERT_EQ(engine::ControlBindings::Rebind(engine::Control::Use, Key::F), std::nullopt);
    PlayWeed();
    const Vector3 keeper = Find("GardenShop/StoreKeeper")->transform().position();
    LookFrom({keeper.x, 0, keeper.z - 2.6f}, keeper + Vector3(0, 1.45f, 0));
    const auto press = [&](Key key) {
        InputFeed::BeginFrame();
        InputFeed::KeyDown(key);
        engine.Frame(Engine::kHeadlessFrameTime);
        InputFeed::KeyUp(key);
        Frames(1);
    };
    press(Key::E);
    EXPECT_FALSE(Shown("HUD/ShopPanel"));
    EXPECT_EQ(Find("HUD/ShopPrompt/Keys/Text")->GetComponent<TextLabel>()->text, "Press F to shop");
    press(Key::F);
    EXPECT_TRUE(Shown("HUD/ShopPanel"));
    ASSERT_TRUE(Tap("HUD/ShopPanel/Close"));

    InputFeed::BeginFrame();
    InputFeed::PadButtonDown(engine::PadButton::A);
    engine.Frame(Engine::kHeadlessFrameTime);
    InputFeed::PadButtonUp(engine::PadButton::A);
    Frames(1);
    EXPECT_TRUE(Shown("HUD/ShopPrompt/Tap/PadGlyph"));
    EXPECT_TRUE(Shown("HUD/ShopPanel"));
}

// The square has the street's pause: its button stops the world, Resume starts it again.
TEST_F(WeedSceneTest, ThePauseButtonPausesTheSquare) {
    PlayWeed();
    ASSERT_TRUE(Tap("Screens/PauseButton"));
    EXPECT_TRUE(Shown("Screens/Pause"));
    EXPECT_EQ(Time::timeScale(), 0);
    ASSERT_TRUE(Tap("Screens/Pause/Box/Resume"));
    EXPECT_FALSE(Shown("Screens/Pause"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Shown("Screens/PauseButton"));
}

// Everything in the square is drawn from the art's models, none from bare boxes and balls.
TEST_F(WeedSceneTest, TheSquareIsDrawnFromModels) {
    PlayWeed();
    for (const char* path : {"Square/Paving", "Square/WallNorth", "Square/Planter0", "Square/Crate0", "Square/Pot0",
                             "GardenShop/Stall", "GardenShop/Counter", "GardenShop/Shelf", "MoneyBagBin/Body",
                             "MoneyBagBin/Lid/Panel", "MoneyBagBin/CashBag", "Locations/Shop"})
        EXPECT_NE(Find(path)->GetComponent<ModelRenderer>(), nullptr) << path;
    EXPECT_TRUE(engine.scenes().FindObjectsOfType<MeshRenderer>().empty());
}

}  // namespace
}  // namespace game
