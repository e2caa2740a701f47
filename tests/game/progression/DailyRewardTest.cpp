// The main menu's daily reward as a player meets it, on a wall clock the test sets: the first
// claim, the cool-down line and the refused second claim, a restart during the cool-down, the
// cycle back to the first day, and a stored date that no longer reads (the device's language
// changed), which makes the reward claimable.
#include "engine/app/DateTimeText.h"
#include "engine/app/WallClock.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"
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

    DailyRewardTest() {
        engine::WallClock::SetSource([this] { return now; });
        store->SetInt(keys::FirstTime, 1);
    }
    ~DailyRewardTest() override {
        engine::WallClock::SetSource({});
    }
    void OpenDialog() {
        engine.scenes().LoadScene("MainMenu");
        Frames(160);  // past the intro card
        ASSERT_TRUE(Tap("Menu/MainMenu/Free"));
        Frames(1);
    }
    std::string Text(const std::string& path) { return Find(path)->GetComponent<engine::TextLabel>()->text; }
    bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
    bool Claimable(int day) {
        return Find(std::string(kBox) + "/Days/Day" + std::to_string(day))->GetComponent<engine::Button>()->interactable;
    }
    std::string Look(int day) {
        auto* image = Find(std::string(kBox) + "/Days/Day" + std::to_string(day))->GetComponent<engine::Image>();
        return image->sprite->file.stem().string();
    }
    void OK() {
        ASSERT_TRUE(Tap("Menu/Free/Result/Box/OK"));
        Frames(8);
    }
};

TEST_F(DailyRewardTest, AClaimStartsADayOfCoolDownAndASecondClaimFails) {
    OpenDialog();
    EXPECT_TRUE(Claimable(0));
    for (int day = 1; day < 7; ++day) EXPECT_FALSE(Claimable(day)) << day;
    EXPECT_TRUE(Shown(std::string(kBox) + "/Claim"));
    EXPECT_FALSE(Shown(std::string(kBox) + "/Timer"));

    ASSERT_TRUE(Tap(std::string(kBox) + "/Days/Day0"));
    EXPECT_EQ(Text("Menu/Free/Result/Box/Heading"), "CONGRATULATIONS!");
    EXPECT_EQ(store->GetString(keys::FutureDate), "5/2/2026 10:20:30 AM");  // same time tomorrow, whole seconds
    EXPECT_EQ(store->GetInt(keys::CurrentItem), 1);
    EXPECT_TRUE(Claimable(1));
    EXPECT_FALSE(Claimable(0));
    EXPECT_EQ(Look(0), "Claimed");
    EXPECT_EQ(Look(1), "Day");

    // The dialog covers the tiles; a claim that still arrives while it is open is refused.
    engine.scenes().FindObjectOfType<Daily_Reward>()->StartCounter(24);
    EXPECT_EQ(Text("Menu/Free/Result/Box/Heading"), "FAILED!");
    EXPECT_EQ(Text("Menu/Free/Result/Box/Description"),
              "Sorry, You Can Not Get Reward Twice A Day.\n Please Wait Till Time Is End.\n Thanks!");
    EXPECT_EQ(store->GetInt(keys::CurrentItem), 1);

    OK();
    EXPECT_FALSE(Shown("Menu/Free/Result"));
    EXPECT_EQ(Text(std::string(kBox) + "/Timer"), "Remaining Time :          23:59:59");
    now += ((18 * 60 + 52) * 60 + 50) * 1000;  // 5 h 7 min 9.75 s left
    Frames(1);
    EXPECT_EQ(Text(std::string(kBox) + "/Timer"), "Remaining Time :          5:7:9");

    // A restart during the cool-down keeps it.
    OpenDialog();
    EXPECT_TRUE(Shown(std::string(kBox) + "/Timer"));
    ASSERT_TRUE(Tap(std::string(kBox) + "/Days/Day1"));
    EXPECT_EQ(Text("Menu/Free/Result/Box/Heading"), "FAILED!");

    now += 6 * 3600 * 1000;  // past the end
    OK();
    EXPECT_TRUE(Shown(std::string(kBox) + "/Claim"));
    ASSERT_TRUE(Tap(std::string(kBox) + "/Days/Day1"));
    EXPECT_EQ(Text("Menu/Free/Result/Box/Heading"), "CONGRATULATIONS!");
    EXPECT_EQ(store->GetInt(keys::CurrentItem), 2);
}

TEST_F(DailyRewardTest, TheLastDayLeadsBackToTheFirst) {
    store->SetInt(keys::CurrentItem, 6);
    OpenDialog();
    EXPECT_EQ(Look(5), "Claimed");
    ASSERT_TRUE(Tap(std::string(kBox) + "/Days/Day6"));
    EXPECT_EQ(store->GetInt(keys::CurrentItem), 0);
    for (int day = 0; day < 7; ++day) EXPECT_EQ(Look(day), "Day") << day;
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
        ASSERT_TRUE(Tap(std::string(kBox) + "/Days/Day0"));
        EXPECT_EQ(Text("Menu/Free/Result/Box/Heading"), "CONGRATULATIONS!") << stored;
        store->DeleteKey(keys::CurrentItem);
    }
}

}  // namespace
}  // namespace game
