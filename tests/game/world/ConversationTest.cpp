// The conversation overlay of the street's HUD for every kind of NPC, pressed through the touch
// path: captions, the level gate, what each button does, and the HUD sliding away and back.
#include "tests/game/world/PeopleFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/core/Game_Controller.h"
#include "game/world/DoorInteraction.h"
#include "game/world/NPCData.h"
#include "game/world/PatrollingNPC.h"
#include "game/world/UIInteraction.h"

using namespace engine;

namespace game {
namespace {

class ConversationTest : public test::PeopleFixture {
protected:
    // Passed to the panel by address, so it is a member that outlives each talk, and Open rewrites
    // it for the next one.
    NPCData data;

    ConversationTest() {
        data.questions = {"Lovely day?", "Seen my cat?"};
        // The first line is the refusal shown below the required level, the second the greeting
        // shown once the level is reached.
        data.conversations = {"Too soon for you.", "Welcome, friend!"};
    }
    UIInteraction& Panel() { return *Game_Controller::Instance().uiInteraction; }
    PatrollingNPC& Walker() { return *Find("People/Walker0")->GetComponent<PatrollingNPC>(); }
    DoorInteraction& ShopDoor() { return *Find("Shop/KnockDoor")->GetComponent<DoorInteraction>(); }
    const TextLabel& Label(std::string_view path) { return *Find(path)->GetComponent<TextLabel>(); }
    bool Shown(std::string_view path) { return Find(path)->activeInHierarchy(); }
    // The time panel stands for the whole HUD: its height tells whether the HUD has slid away or
    // come back.
    float TimePanelY() { return Find("HUD/TimePanel")->GetComponent<UIRect>()->anchoredPosition.y; }

    // Idles the walker before the panel opens, so a test can tell afterwards whether leaving set
    // it walking again. The wait of 0.7 s, 42 frames, lets the panels grow and the HUD slide off
    // before anything is read or tapped.
    void Open(NPCType type, int requiredLevel = 0) {
        data.npcType = type;
        data.requiredLevel = requiredLevel;
        Walker().EnterIdle(nullptr, false);
        Panel().ShowInteraction(&data, &Walker());
        Seconds(0.7f);
    }
};

TEST_F(ConversationTest, EveryKindOfferItsOwnButtonsAndLeavingClosesTheTalk) {
    struct Case {
        NPCType type;
        const char* deal;
        const char* leave;
        // Whether opening the talk marks the current door as talked to.
        bool touchesDoor;
        // Whether the walker is no longer idle once the talk has been left.
        bool resumesWalk;
    };
    // One walker plays every kind, since only the type in the data changes. The shop owner and the
    // weed store are the two that leave it idle, and the pedestrian is the one that does not touch
    // the door.
    const Case cases[] = {{NPCType::ShopOwner, "Ok", "Leave", true, false},
                          {NPCType::RestaurantOwner, "Of course", "Leave", true, true},
                          {NPCType::LibraryOwner, "Absolutely", "Leave", true, true},
                          {NPCType::GarageOwner, "Sure", "Leave", true, true},
                          {NPCType::HouseOwner, "Certainly", "Leave", true, true},
                          {NPCType::Pedestrian, "Order", "Leave", false, true},
                          {NPCType::WeedStore, "Shop", "No Thanks", true, false}};
    Play();
    // Read before the first talk, as the base for both the shifted and the returned position.
    const float restingY = TimePanelY();
    // Nobody knocks in this test, so the door that the talk marks has to be set by hand.
    DoorInteraction::CurrentDoor = &ShopDoor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deal);
        // All cases share this door; clearing its mark keeps one left by an earlier case from
        // passing for this one's.
        ShopDoor().ForgetConversation();
        // A new capture for each case, so the pedestrian's log line is not found again in the case
        // that follows it.
        LogCapture capture;
        Open(c.type);
        EXPECT_TRUE(Shown("HUD/MessagePanel"));
        const std::string question = Label("HUD/MessagePanel/QuestionPanel/QuestionText").text;
        // Either question may come up, so both are accepted.
        EXPECT_TRUE(question == data.questions[0] || question == data.questions[1]) << question;
        const TextLabel& message = Label("HUD/MessagePanel/InteractionPanel/MessageText");
        // The required level is 0 here, so the gate is passed and the second line appears in
        // white.
        EXPECT_EQ(message.text, "Welcome, friend!");
        EXPECT_EQ(message.color, Color(1, 1, 1, 1));
        EXPECT_EQ(Label("HUD/MessagePanel/DealButton/Label").text, c.deal);
        EXPECT_EQ(Label("HUD/MessagePanel/LeaveButton/Label").text, c.leave);
        EXPECT_EQ(ShopDoor().HadConversation(), c.touchesDoor);
        EXPECT_FLOAT_EQ(TimePanelY(), restingY + 800);  // the HUD is out of the way

        ASSERT_TRUE(Tap("HUD/MessagePanel/LeaveButton"));
        Seconds(0.8f);  // the panels shrink, then the HUD slides back
        EXPECT_FALSE(Shown("HUD/MessagePanel"));
        EXPECT_FLOAT_EQ(TimePanelY(), restingY);
        EXPECT_EQ(Walker().IsIdle(), !c.resumesWalk);
        EXPECT_EQ(capture.Contains(LogLevel::Info, "walkinggggggggggg"), c.type == NPCType::Pedestrian);
        // Leaving an owner is a refusal at the knocked door; the store keeper only marks it talked to.
        EXPECT_EQ(ShopDoor().HadConversation(), c.type == NPCType::WeedStore);
    }
}

TEST_F(ConversationTest, APedestrianOrderOnlySaysSoAndKeepsTheTalkOpen) {
    Play();
    LogCapture capture;
    Open(NPCType::Pedestrian);
    ASSERT_TRUE(Tap("HUD/MessagePanel/DealButton"));
    Seconds(0.5f);
    // Unlike the shop owner's deal, which closes the panel, the order leaves the talk open after
    // its log line.
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Ordering food"));
    EXPECT_TRUE(Shown("HUD/MessagePanel"));
}

TEST_F(ConversationTest, BelowTheRequiredLevelTheMessageIsRedAndOnlyLeaveIsOffered) {
    Play();
    // Set after Play, because start-up fills the level from the stored PlayerLevel and would
    // replace an earlier value.
    Game_Controller::Instance().playerLevel = 3;
    // Level 3 against a required 4 fails the gate by one.
    Open(NPCType::GarageOwner, 4);
    EXPECT_EQ(Label("HUD/MessagePanel/InteractionPanel/MessageText").text, "Too soon for you.");
    EXPECT_EQ(Label("HUD/MessagePanel/InteractionPanel/MessageText").color, Color(1, 0, 0, 1));
    EXPECT_FALSE(Shown("HUD/MessagePanel/DealButton"));
    EXPECT_TRUE(Shown("HUD/MessagePanel/LeaveButton"));
    ASSERT_TRUE(Tap("HUD/MessagePanel/LeaveButton"));
    Seconds(0.6f);
    EXPECT_FALSE(Shown("HUD/MessagePanel"));

    Open(NPCType::GarageOwner, 3);  // reaching the level exactly is enough
    // The deal button was hidden by the refused talk just before, so opening again must also bring
    // it back.
    EXPECT_TRUE(Shown("HUD/MessagePanel/DealButton"));
}

TEST_F(ConversationTest, ThePlayerLevelBarDecidesTheLevelConversationsSee) {
    // Stored before Play, since the level is read while the street starts.
    store->SetInt("PlayerLevel", 4);
    Play();
    EXPECT_EQ(Game_Controller::Instance().playerLevel, 4);
}

TEST_F(ConversationTest, DataWithoutQuestionsOrBothLinesGreetsAndLetsThePlayerGo) {
    Play();
    // The first round lacks both a question and the second line; the second round has a question,
    // so the missing line alone must raise the error.
    for (auto broken : {std::vector<std::string>{}, std::vector<std::string>{"Hi?"}}) {
        data.questions = broken;
        data.conversations = {"only one line"};
        LogCapture capture;
        Open(NPCType::ShopOwner);
        EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "needs a question and two conversation lines"));
        EXPECT_EQ(Label("HUD/MessagePanel/QuestionPanel/QuestionText").text, "Hello there!");
        // The fallback greeting must not trap the player: Leave still closes the panel.
        ASSERT_TRUE(Tap("HUD/MessagePanel/LeaveButton"));
        Seconds(0.6f);
        EXPECT_FALSE(Shown("HUD/MessagePanel"));
    }
}

}  // namespace
}  // namespace game
