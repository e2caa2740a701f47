/*
 * Checks the typed message label by stepping the engine in fixed 0.1 s frames, so that elapsed
 * time can be counted in characters. ShowText is static and reaches the handler the fixture built,
 * which types into the label on its own object, holds the full text, then hides both the label and
 * the parent panel. The later tests cover interrupting a message, breaking long lines and a second
 * handler in the scene.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"
#include "game/ui/effects/TextHandler.h"
#include "tests/game/ui/effects/EffectsFixture.h"

#include <string>

namespace game {
namespace {

class TextHandlerTest : public testing::EffectsFixture {
protected:
    engine::SceneObject* panel = nullptr;
    engine::TextLabel* label = nullptr;

    TextHandlerTest() {
        Build([&](engine::Scene& scene) {
            panel = &scene.CreateObject("MessagePanel");
            engine::SceneObject& text = scene.CreateObject("Message", &panel->transform());
            label = &text.AddComponent<engine::TextLabel>();
            text.AddComponent<TextHandler>();
        });
        engine.RunFrames(1);
    }
    // Typing steps on whole 0.1 s frames, so each character is exactly one frame.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(0.1f);
    }
};

TEST_F(TextHandlerTest, TypesAtItsPaceHoldsThenHidesItselfAndItsPanel) {
    EXPECT_FALSE(label->enabled());
    TextHandler::ShowText("hello");
    EXPECT_TRUE(label->enabled());
    Steps(2);
    EXPECT_LT(label->text.size(), 5u);
    EXPECT_FALSE(label->text.empty());
    Steps(3);
    EXPECT_EQ(label->text, "hello");
    // The text is full by step 5, still shown at step 34 and gone by step 36, which brackets the
    // hold at about three seconds.
    Steps(29);
    EXPECT_TRUE(label->enabled());
    Steps(2);
    EXPECT_FALSE(label->enabled());
    EXPECT_FALSE(panel->activeSelf());

    // The next message brings the panel back.
    TextHandler::ShowText("again");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(label->enabled());
}

TEST_F(TextHandlerTest, ANewMessageRestartsFromAnEmptyLabel) {
    TextHandler::ShowText("first message");
    Steps(6);
    TextHandler::ShowText("xy");
    // Two characters need two steps, and the third is spare; anything left of the six characters
    // typed before would show up here.
    Steps(3);
    EXPECT_EQ(label->text, "xy");
}

TEST_F(TextHandlerTest, LinesBreakAtTheFirstSpaceFromTheThirtiethCharacter) {
    struct Case { std::string message, typed; };
    // Holds 29 characters, so a space appended to it is the 30th and breaks the line right after
    // itself. With "zz" in between, the space is the 32nd character and the break waits for it.
    // Forty letters without a space never break.
    const std::string thirty(29, 'a');
    for (const auto& [message, typed] : {Case{std::string(40, 'b'), std::string(40, 'b')},
                                         Case{thirty + " cd", thirty + " \ncd"},
                                         Case{thirty + "zz x", thirty + "zz \nx"}}) {
        TextHandler::ShowText(message);
        // One step per message character and one spare; the inserted newline is not counted in the
        // message's size.
        Steps(static_cast<int>(message.size()) + 1);
        EXPECT_EQ(label->text, typed) << message;
    }
}

TEST_F(TextHandlerTest, ALaterHandlerRemovesItself) {
    engine::SceneObject* second = nullptr;
    Build([&](engine::Scene& scene) {
        second = &scene.CreateObject("SecondMessage");
        second->AddComponent<engine::TextLabel>();
        second->AddComponent<TextHandler>();
    });
    // The first handler keeps its place in Game_Controller, and the second loses its whole object,
    // not just the component.
    engine.RunFrames(1);
    EXPECT_EQ(Game_Controller::Instance().textHandler->object().name, "Message");
    EXPECT_EQ(engine.scenes().ActiveScene().Find("SecondMessage"), nullptr);
}

}  // namespace
}  // namespace game
