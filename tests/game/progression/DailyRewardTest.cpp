// The main menu's daily reward as a player meets it, on a wall clock the test sets: the first
// claim and the coins it pays, the cool-down line, no tile claimable and a refused second claim
// during the cool-down, a restart during the cool-down, the cycle back to the first day, and a
// stored date that no longer reads (the device's language changed), which makes the reward
// claimable.
#include "engine/app/DateTimeText.h"
#include "engine/app/WallClock.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CoinHandler.h"
#include "game/progression/Daily_Reward.h"
#include "tests/game/StreetFixture.h"

#include <string>

namespace game {
namespace {

constexpr const char* kBox = "Menu/Free/Box";

class DailyRewardTest : public test::StreetFixture {
protected:
    std::int64_t now = engine::WallClock::FromLocal(2026, 5, 1, 10, 20, 30).unixMilliseconds + 250;
    engine::DateTimeCulture culture = engine::DateTimeText::ForLocale("en_US.UTF-8");
    engine::DateTimeCulture::Scope cultureInstalled{culture};
    engine::WallClock clock;
    engine::WallClock::Scope clockInstalled{clock};

    DailyRewardTest() {
        engine::WallClock::SetSource([this] { return now; });
        store->SetInt(keys::FirstTime, 1);
    }
    void OpenDialog() {
        engine.scenes().LoadScene("MainMenu");
        Frames(160);  // past the intro card
        ASSERT_TRUE(Tap("Menu/MainMenu/Free"));
        Frames(1);
    }
    std::string Text(const std::string& path) { return Find(path)->GetComponent<engine::TextLabel>()->text; }
    bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
    std::string Tile(int day) { return std::string(kBox) + "/Days/Day" + std::to_string(day); }
    bool Claimable(int day) { return Find(Tile(day))->GetComponent<engine::Button>()->interactable; }
    int Coins() { return CoinHandler::instance()->GetCurrentCoins(); }
    std::string Look(int day) {
        auto* image = Find(std::string(kBox) + "/Days/Day" + std::to_string(day))->GetComponent<engine::Image>();
        return image->sprite->file.stem().string();
    }
    void OK() {
        ASSERT_TRUE(Tap("Menu/Free/Result/Box/OK"));
        Frames(8);
    }
};

TEST_F(DailyRewardTest, AClaimPaysTheDayAndStartsADayOfCoolDown) {
    store->SetInt(keys::CurrentCoins, 40);
    OpenDialog();
    EXPECT_TRUE(Claimable(0));
    for (int day = 1; day < 7; ++day) EXPECT_FALSE(Claimable(day)) << day;
    EXPECT_EQ(Text(Tile(0) + "/Amount"), "100");
    EXPECT_EQ(Text(Tile(6) + "/Amount"), "1000");
    EXPECT_TRUE(Shown(std::string(kBox) + "/Claim"));
    EXPECT_FALSE(Shown(std::string(kBox) + "/Timer"));

    ASSERT_TRUE(Tap(Tile(0)));
    EXPECT_EQ(Text("Menu/Free/Result/Box/Heading"), "CONGRATULATIONS!");
    EXPECT_EQ(Coins(), 140);
    EXPECT_EQ(store->GetInt(keys::CurrentCoins), 140);
    EXPECT_EQ(store->GetString(keys::FutureDate), "5/2/2026 10:20:30 AM");  // same time tomorrow, whole seconds
    EXPECT_EQ(store->GetInt(keys::CurrentItem), 1);
    for (int day = 0; day < 7; ++day) EXPECT_FALSE(Claimable(day)) << day;  // the cool-down runs
    EXPECT_EQ(Look(0), "Claimed");
    EXPECT_EQ(Look(1), "Day");

    // The dialog covers the tiles; a claim that still arrives while it is open is refused.
    engine.scenes().FindObjectOfType<Daily_Reward>()->StartCounter(24);
    EXPECT_EQ(Text("Menu/Free/Result/Box/Heading"), "FAILED!");
    EXPECT_EQ(Text("Menu/Free/Result/Box/Description"),
              "Sorry, You Can Not Get Reward Twice A Day.\n Please Wait Till Time Is End.\n Thanks!");
    EXPECT_EQ(store->GetInt(keys::CurrentItem), 1);
    EXPECT_EQ(Coins(), 140);

    OK();
    EXPECT_FALSE(Shown("Menu/Free/Result"));
    EXPECT_EQ(Text(std::string(kBox) + "/Timer"), "Remaining Time :          23:59:59");
    now += ((18 * 60 + 52) * 60 + 50) * 1000;  // 5 h 7 min 9.75 s left
    Frames(1);
    EXPECT_EQ(Text(std::string(kBox) + "/Timer"), "Remaining Time :          5:7:9");

    // A restart during the cool-down keeps it: the next day waits, and a press on it does nothing.
    OpenDialog();
    EXPECT_TRUE(Shown(std::string(kBox) + "/Timer"));
    EXPECT_FALSE(Claimable(1));
    EXPECT_FALSE(Tap(Tile(1)));
    EXPECT_FALSE(Shown("Menu/Free/Result"));

    now += 6 * 3600 * 1000;  // past the end
    Frames(1);
    EXPECT_TRUE(Shown(std::string(kBox) + "/Claim"));
    EXPECT_TRUE(Claimable(1));
    ASSERT_TRUE(Tap(Tile(1)));
    EXPECT_EQ(Text("Menu/Free/Result/Box/Heading"), "CONGRATULATIONS!");
    EXPECT_EQ(store->GetInt(keys::CurrentItem), 2);
    EXPECT_EQ(Coins(), 290);  // Day 2 pays its own amount
}

TEST_F(DailyRewardTest, TheLastDayLeadsBackToTheFirst) {
    store->SetInt(keys::CurrentItem, 6);
    OpenDialog();
    EXPECT_EQ(Look(5), "Claimed");
    ASSERT_TRUE(Tap(Tile(6)));
    EXPECT_EQ(store->GetInt(keys::CurrentItem), 0);
    EXPECT_EQ(Coins(), 1000);
    for (int day = 0; day < 7; ++day) EXPECT_EQ(Look(day), "Day") << day;
    now += 24 * 3600 * 1000;
    Frames(1);
    EXPECT_TRUE(Claimable(0));

    OK();
    ASSERT_TRUE(Tap(std::string(kBox) + "/Back"));
    Frames(8);
    EXPECT_FALSE(Shown("Menu/Free"));
    EXPECT_TRUE(Shown("Menu/MainMenu"));
}

TEST_F(DailyRewardTest, ADateWrittenInAnotherLanguageMakesTheRewardClaimable) {
    const auto tomorrow = engine::WallClock::FromUnixMilliseconds(now + 24 * 3600 * 1000);
    for (const std::string& stored :
         {engine::DateTimeText::Format(tomorrow, engine::DateTimeText::ForLocale("de_DE")), std::string("not a date")}) {
        store->SetString(keys::FutureDate, stored);
        OpenDialog();
        EXPECT_TRUE(Shown(std::string(kBox) + "/Claim")) << stored;
        ASSERT_TRUE(Tap(Tile(0)));
        EXPECT_EQ(Text("Menu/Free/Result/Box/Heading"), "CONGRATULATIONS!") << stored;
        store->DeleteKey(keys::CurrentItem);
    }
}

}  // namespace
}  // namespace game
