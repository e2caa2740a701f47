// The wallet: balance rules, what the label and the floating number show, and the level advance
// with its game-over wipe.
#include "tests/game/progression/WalletFixture.h"

#include "engine/core/Log.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/Resources.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/DayTimerManager.h"

#include <limits>
#include <string>
#include <variant>

using namespace engine;

namespace game {
namespace {

// Drives the wallet through its public calls and watches the balance, the stored preference, the
// log and the texts on the canvas. A starting balance goes into the store before Build, because
// the wallet loads it from there. Balance changes are stored at once, while the label, the
// floating number and the level advance follow as frames run, so those tests step time with
// Seconds before they look. Tests that loop over stored balances or levels wipe the store and
// build again for each case.
constexpr int kMax = std::numeric_limits<int>::max();

class CoinHandlerTest : public test::WalletFixture {
protected:
    // Treats every text under the canvas except the balance label as a floating number, so another
    // text added there would upset the counts. The pointers are good only while the numbers exist;
    // gather them again after running frames.
    std::vector<TextLabel*> FloatingLabels() {
        std::vector<TextLabel*> found;
        for (TextLabel* text : canvas->GetComponentsInChildren<TextLabel>())
            if (text != label) found.push_back(text);
        return found;
    }
};

TEST_F(CoinHandlerTest, AddAndDeductFollowTheBalanceRules) {
    struct Case { int balance; bool add; int amount; bool done; int after; const char* warning; };
    // kMax - 5 plus 10 stops at kMax, and adding to a full wallet still counts as done and is
    // stored although the balance stays put. Deducting 250 from 250 is allowed and leaves 0; from
    // 249 it is refused. Amounts of zero or less change nothing in either direction.
    for (auto c : {Case{10, true, 0, false, 10, nullptr}, {10, true, -5, false, 10, nullptr},
                   {10, true, 1000, true, 1010, nullptr}, {kMax - 5, true, 10, true, kMax, nullptr},
                   {kMax, true, kMax, true, kMax, nullptr}, {250, false, 250, true, 0, nullptr},
                   {249, false, 250, false, 249, "Not enough coins!"}, {10, false, 0, false, 10, nullptr},
                   {10, false, -3, false, 10, nullptr}}) {
        store->DeleteAll();
        store->SetInt(keys::CurrentCoins, c.balance);
        Build();
        store->DeleteKey(keys::CurrentCoins);  // so a refused change is seen to write nothing
        LogCapture capture;
        // The result of adding is read from the store: the comma runs AddCoins first and then asks
        // whether the key came back. DeductCoins reports its own result, and the key is compared
        // with it below.
        const bool done = c.add ? (wallet->AddCoins(c.amount), store->HasKey(keys::CurrentCoins))
                                : wallet->DeductCoins(c.amount);
        const std::string what =
            (c.add ? "add " : "deduct ") + std::to_string(c.amount) + " to " + std::to_string(c.balance);
        EXPECT_EQ(done, c.done) << what;
        EXPECT_EQ(wallet->GetCurrentCoins(), c.after) << what;
        EXPECT_EQ(store->HasKey(keys::CurrentCoins), c.done) << what;
        if (c.done) {
            EXPECT_EQ(store->GetInt(keys::CurrentCoins), c.after) << what;
        }
        // Only a deduction larger than the balance warns; zero and negative amounts are turned
        // down silently.
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.warning ? 1 : 0) << what;
        if (c.warning) {
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.warning)) << what;
        }
    }
}

// No spending goes below 0, so a negative balance in the store is repaired, and a sum near the top
// holds there instead of overflowing.
TEST_F(CoinHandlerTest, ARestoredBalanceIsRepairedAndSumsNeverOverflow) {
    struct Case { int stored; int add; int loaded; int after; int warnings; };
    // A stored -5 loads as 0 with one warning, so adding 1000 gives 1000 and not 995. kMax - 1 is
    // a valid balance and loads silently, but adding kMax to it would overflow an int, so the sum
    // stops at kMax.
    for (auto c : {Case{-5, 1000, 0, 1000, 1}, {std::numeric_limits<int>::min(), 1000, 0, 1000, 1},
                   {kMax - 1, kMax, kMax - 1, kMax, 0}}) {
        store->DeleteAll();
        store->SetInt(keys::CurrentCoins, c.stored);
        LogCapture capture;
        Build();
        EXPECT_EQ(wallet->GetCurrentCoins(), c.loaded) << c.stored;
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.warnings) << c.stored;
        wallet->AddCoins(c.add);
        EXPECT_EQ(wallet->GetCurrentCoins(), c.after) << c.stored;
        EXPECT_EQ(store->GetInt(keys::CurrentCoins), c.after) << c.stored;
    }
}

// A balance saved as another kind (text, a float) keeps its coins, clamped to what a wallet holds.
TEST_F(CoinHandlerTest, ABalanceSavedAsAnotherKindKeepsItsCoins) {
    struct Case { const char* name; std::variant<float, const char*> stored; int loaded; };
    // The text is parsed, 99.6 rounds to 100, 2.5e9 lies above the largest int and is clamped to
    // it, and -3 rises to 0. Text with no number in it has no coins to keep and gives 0.
    for (const Case& c : {Case{"text", "1500", 1500}, {"a float", 99.6f, 100}, {"a huge float", 2.5e9f, kMax},
                          {"a negative float", -3.0f, 0}, {"text of no number", "lots", 0}}) {
        store->DeleteAll();
        // get_if returns null when the variant holds the float, which sends that case to the else
        // branch.
        if (auto* text = std::get_if<const char*>(&c.stored)) store->SetString(keys::CurrentCoins, *text);
        else store->SetFloat(keys::CurrentCoins, std::get<float>(c.stored));
        LogCapture capture;
        Build();
        EXPECT_EQ(wallet->GetCurrentCoins(), c.loaded) << c.name;
        // One warning covers the whole repair, even for the huge float, which is both converted
        // and clamped.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << c.name;
        EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "\"CurrentCoins\" holds")) << c.name;
        // Loading writes the repaired balance back as an int, without waiting for the next change.
        EXPECT_EQ(store->Kind(keys::CurrentCoins), PrefKind::Int) << c.name;
        EXPECT_EQ(store->GetInt(keys::CurrentCoins), c.loaded) << c.name;
    }
}

TEST_F(CoinHandlerTest, BuyItemLogsTheOutcome) {
    store->SetInt(keys::CurrentCoins, 100);
    Build();
    LogCapture capture;
    wallet->BuyItem(60);
    // The first purchase leaves 40 of the 100 coins, so the second is refused and the 40 stay.
    wallet->BuyItem(60);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Item purchased successfully."));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Insufficient funds to buy this item."));
    EXPECT_EQ(wallet->GetCurrentCoins(), 40);
}

TEST_F(CoinHandlerTest, LabelShowsTheBalanceAndCountsUpToChanges) {
    store->SetInt(keys::CurrentCoins, 1000);
    Build();
    std::vector<int> heard;
    wallet->OnCoinChanged.AddListener([&heard](int coins) { heard.push_back(coins); });
    Seconds(0.1f);
    EXPECT_EQ(label->text, "$1000");

    wallet->AddCoins(500);
    Seconds(0.25f);
    // A quarter of a second in, the label is still counting, so only a value strictly between the
    // old and new balance is expected. The first character is the dollar sign and is cut off
    // before parsing.
    const int midway = std::stoi(label->text.substr(1));
    EXPECT_GT(midway, 1000);
    EXPECT_LT(midway, 1500);
    Seconds(0.5f);
    EXPECT_EQ(label->text, "$1500");
    // Once the count is over, the label has to be back at its normal size.
    EXPECT_EQ(label->transform().localScale(), Vector3(1, 1, 1));

    wallet->ResetCoins();
    // A reset shows almost at once, while the gain above was still counting after 0.25 s.
    Seconds(0.1f);
    EXPECT_EQ(label->text, "$0");
    // Listeners hear the final balance once per change, not the steps the label counts through.
    EXPECT_EQ(heard, (std::vector<int>{1500, 0}));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store->GetInt(keys::CurrentCoins, -1), 0);
}

TEST_F(CoinHandlerTest, WithoutALabelTheBalanceStillChangesButNoEventIsRaised) {
    Build(false);
    int heard = 0;
    wallet->OnCoinChanged.AddListener([&heard](int) { ++heard; });
    // With no label the coins are still added and stored, but the event stays silent.
    wallet->AddCoins(30);
    EXPECT_EQ(store->GetInt(keys::CurrentCoins), 30);
    EXPECT_EQ(heard, 0);

    // Giving the wallet a label makes up for the missed display: it shows the current balance and
    // the event is raised once.
    wallet->SetCoinTextTarget(label);
    Seconds(0.1f);
    EXPECT_EQ(label->text, "$30");
    EXPECT_EQ(heard, 1);
}

// The counter sits at the top right here, so its side of the flight is just left of the label:
// the number never covers the balance it changes.
TEST_F(CoinHandlerTest, FloatingNumbersFlyBetweenTheCentreAndTheCounterThenGo) {
    store->SetInt(keys::CurrentCoins, 1000);
    Build();
    UIRect& coinRect = *wallet->coinTextUIRect;
    // The layout is brought up to date first, since the expected positions below are worked out
    // from where the label sits.
    coinRect.UpdateLayout();
    // Positions are compared in the canvas's own space. The number's resting point is 112 units
    // left of the label's: half of each width, 50 + 50, and the gap of 12.
    const Vector3 coinLocal = canvas->transform().InverseTransformPoint(coinRect.transform().position());
    // The label and the number are both 100 units wide; 12 units apart.
    const Vector2 coinPoint{coinLocal.x - 50 - 12 - 50, coinLocal.y};
    const Vector2 centre = canvas->GetComponent<Canvas>()->rect().rect().center();

    struct Case { bool gain; int amount; const char* text; Color color; Vector2 from, to; };
    // A gain flies from the centre to the counter in green, a loss from the counter to the centre
    // in red.
    for (auto c : {Case{true, 1000, "+1000", {0, 1, 0, 1}, centre, coinPoint},
                   {false, 250, "-250", {1, 0, 0, 1}, coinPoint, centre}}) {
        if (c.gain)
            wallet->AddCoins(c.amount);
        else
            wallet->DeductCoins(c.amount);
        // A single frame makes the number appear while it has hardly moved, which is why its start
        // is checked to within 1 unit and its end to within 0.01.
        engine.Frame(Engine::kHeadlessFrameTime);
        auto labels = FloatingLabels();
        ASSERT_EQ(labels.size(), 1u) << c.text;
        EXPECT_EQ(labels[0]->text, c.text);
        EXPECT_EQ(labels[0]->color.g, c.color.g) << c.text;
        // The text is a child of the floating object; it is the parent that moves and carries the
        // position.
        SceneObject& copy = labels[0]->transform().parent()->object();
        // The number has to be the canvas's last child, after the balance label and everything
        // else there.
        EXPECT_EQ(copy.transform().GetSiblingIndex(), canvas->transform().childCount() - 1) << c.text;
        auto& rect = *copy.GetComponent<UIRect>();
        EXPECT_NEAR(glm::distance(rect.anchoredPosition, c.from), 0, 1) << c.text;
        // After 0.7 s the number has arrived but still exists, so its rect can be read. Half a
        // second later it is gone, and the reference must not be used any more.
        Seconds(0.7f);
        EXPECT_NEAR(glm::distance(rect.anchoredPosition, c.to), 0, 0.01f) << c.text;
        Seconds(0.5f);
        EXPECT_TRUE(FloatingLabels().empty()) << c.text;
    }
}

TEST_F(CoinHandlerTest, ShippedFloatingNumberTemplateCarriesWhatTheWalletNeeds) {
    RegisterEngineTypes();
    // LoadTemplate is static and is given no folder, so this object has to exist before the call
    // and stay alive through it.
    Resources resources{std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets"};
    LogCapture capture;
    SceneObject* root = Resources::LoadTemplate("FloatingNumberUI");
    // The checks below go through this pointer, so a missing template ends the test here.
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<UIRect>(), nullptr);
    EXPECT_NE(root->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_FALSE(root->GetComponentsInChildren<TextLabel>().empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(CoinHandlerTest, LevelAdvanceTwoSecondsLaterGoesOnOrEndsTheGame) {
    struct Case { int selected; int total; int next; bool gameOver; };
    // The game goes on while the selected level is below the total: 3 of 4 advances to 4, and only
    // 4 of 4 ends it and returns to 0. A total of 0 therefore ends the game at the first advance.
    for (auto c : {Case{0, 4, 1, false}, {3, 4, 4, false}, {4, 4, 0, true}, {0, 0, 0, true}}) {
        store->DeleteAll();
        store->SetInt(keys::SelectedLevel, c.selected);
        store->SetInt(keys::TotalLevels, c.total);
        // Stands for saved progress: an ordinary advance leaves it alone and the game-over wipe
        // removes it.
        store->SetInt("Game_1_Trash_0", 0);
        Build();
        // Reset after Build so that only the load caused by NextLevel is counted.
        loads = 0;
        LogCapture capture;
        wallet->NextLevel();
        Seconds(1.9f);
        // At 1.9 s nothing may have changed yet; the 0.2 s that follow carry the clock past the
        // two-second mark.
        EXPECT_EQ(store->GetInt(keys::SelectedLevel), c.selected) << c.selected;
        Seconds(0.2f);
        EXPECT_EQ(store->GetInt(keys::SelectedLevel, -1), c.next) << c.selected;
        EXPECT_EQ(loads, 1) << c.selected;
        EXPECT_TRUE(capture.Contains(LogLevel::Info, "Selected level: " + std::to_string(c.selected + 1)));
        EXPECT_TRUE(capture.Contains(LogLevel::Info, "Total levels: " + std::to_string(c.total)));
        EXPECT_TRUE(capture.Contains(LogLevel::Info, c.gameOver ? "=========Game Over" : "----------Next Level"));
        EXPECT_EQ(store->HasKey("Game_1_Trash_0"), !c.gameOver) << c.selected;
    }
}

TEST_F(CoinHandlerTest, LevelAdvanceSavesTheRunningDayClock) {
    store->SetInt(keys::TotalLevels, 4);
    Build();
    // The advance has to find this clock in the active scene and store its state: day 3 and 125
    // elapsed, neither of which was in the store before.
    auto& clock = engine.scenes().ActiveScene().CreateObject("DayTimer").AddComponent<DayTimerManager>();
    clock.SetClock(3, 125);
    wallet->NextLevel();
    Seconds(2.1f);
    EXPECT_EQ(store->GetInt(keys::CurrentDay), 3);
    EXPECT_EQ(store->GetFloat(keys::ElapsedTime), 125);
    EXPECT_TRUE(store->HasKey(keys::LastSavedTime));
}

// Every kept key survives in its own kind, whatever it holds; everything else goes.
TEST_F(CoinHandlerTest, GameOverKeepsExactlyTheKeptKeys) {
    using Value = std::variant<int, float, std::string>;
    // The lowest int and the lowest float are here because code that detects a key by comparing
    // with an unlikely default could take them for missing. Total levels is 0, which also makes
    // the advance below end the game.
    const std::vector<std::pair<std::string_view, Value>> kept = {
        {keys::CurrentDay, std::numeric_limits<int>::min()},
        {keys::ElapsedTime, std::numeric_limits<float>::lowest()},
        {keys::LastSavedTime, std::string("__typecheck__")},
        {keys::TotalLevels, 0},
        {keys::GameStart, 1},
        {keys::CurrentCoins, 4200},
        {keys::PlayerLevel, 7},
        {keys::PlayerSliderValue, 70.f},
        {keys::SelectedModeKey, std::string("")},
        {keys::GuideStep, 4},
    };  // no "FirstTime": the wipe must still complete
    for (const auto& [key, value] : kept) {
        // A variant holds one kind at a time, so exactly one of these three branches stores the
        // value.
        if (auto* i = std::get_if<int>(&value)) store->SetInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
        if (auto* s = std::get_if<std::string>(&value)) store->SetString(key, *s);
    }
    store->SetInt(keys::SelectedLevel, 0);
    // This key and the two after it are not on the kept list, so the wipe has to remove them.
    store->SetInt(keys::TimerStarted, 1);
    store->SetFloat("Level_0_PlayerPosX", 2.5f);
    store->SetString(keys::FutureDate, "tomorrow");
    Build();
    LogCapture capture;
    wallet->NextLevel();
    Seconds(2.1f);

    // The selected level is not a kept key either, but the advance writes it again as 0, so it
    // belongs among the survivors.
    std::vector<std::string> expectedKeys{std::string(keys::SelectedLevel)};
    for (const auto& [key, value] : kept) {
        expectedKeys.emplace_back(key);
        if (auto* i = std::get_if<int>(&value)) {
            EXPECT_EQ(store->Kind(key), PrefKind::Int) << key;
            EXPECT_EQ(store->GetInt(key), *i) << key;
        }
        if (auto* f = std::get_if<float>(&value)) {
            EXPECT_EQ(store->Kind(key), PrefKind::Float) << key;
            EXPECT_EQ(store->GetFloat(key), *f) << key;
        }
        if (auto* s = std::get_if<std::string>(&value)) {
            EXPECT_EQ(store->Kind(key), PrefKind::String) << key;
            // The default differs from the stored texts, so a lost key cannot pass for a kept one.
            EXPECT_EQ(store->GetString(key, "absent"), *s) << key;
        }
    }
    // The list was gathered in table order and has to be sorted before it can equal what Keys
    // returns.
    std::sort(expectedKeys.begin(), expectedKeys.end());
    EXPECT_EQ(store->Keys(), expectedKeys);
    EXPECT_EQ(store->GetInt(keys::SelectedLevel, -1), 0);
    // The log line joins the key's name and its value: FirstTime was never stored and is followed
    // by a space, CurrentCoins by 4200.
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "value of FirstTime "));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "value of CurrentCoins4200"));
    EXPECT_EQ(loads, 1);
}

TEST_F(CoinHandlerTest, AReloadedScenesWalletHandsItsLabelToThePersistentOne) {
    store->SetInt(keys::CurrentCoins, 70);
    Build();
    Scene& next = engine.scenes().CreateEmptyScene("Trash");
    next.BeginConstruction();
    auto& newLabel = next.CreateObject("Coins").AddComponent<TextLabel>();
    auto& arriving = next.CreateObject("CoinHandler").AddComponent<CoinHandler>();
    // The label is assigned before construction ends, so the arriving wallet already has it when
    // the first frame runs.
    arriving.coinText = newLabel;
    next.EndConstruction();
    engine.Frame(Engine::kHeadlessFrameTime);

    EXPECT_EQ(CoinHandler::instance(), wallet);
    EXPECT_EQ(Game_Controller::Instance().coinHandler.get(), wallet);
    // The arriving wallet's object is gone after one frame, so its reference must not be used from
    // here on; the first wallet stays the instance and the registered one.
    EXPECT_EQ(next.Find("CoinHandler"), nullptr);
    wallet->AddCoins(5);
    Seconds(0.6f);
    // 70 + 5 shows on the new scene's label, which proves that the surviving wallet took it over.
    // The 0.6 s let the count finish.
    EXPECT_EQ(newLabel.text, "$75");
}

}  // namespace
}  // namespace game
