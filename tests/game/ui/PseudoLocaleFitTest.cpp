// Every shipped screen in the pseudo-locale (every text accented and 40 % longer, in brackets):
// each label's text, laid out with the fonts and line breaking the UI drawer uses, fits its box
// on a landscape and a portrait window, so a translation neither overflows nor loses its ends.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/StringTable.h"
#include "engine/render/UiFonts.h"
#include "engine/render/UiTextLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIDrawList.h"
#include "tests/game/StreetFixture.h"

#include <imgui.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace game {
namespace {

struct Overflow {
    bool wider = false, taller = false, wordSplit = false;
    explicit operator bool() const { return wider || taller || wordSplit; }
};

// What of the item's text would not fit its rectangle, as the UI drawer lays it out.
Overflow Measure(const UiFonts& fonts, const UIDrawItem& item) {
    constexpr float kRounding = 1;  // pixels
    const float width = glm::length(item.corners[2] - item.corners[1]);
    const float height = glm::length(item.corners[1] - item.corners[0]);
    const ImFont* font = fonts.ForSize(item.fontPixelSize, item.font);
    std::vector<TextLine> lines;
    BreakTextLines(*font, item.fontPixelSize, item.text, width, item.wordWrapping, lines);
    Overflow overflow;
    const char* const textEnd = item.text.data() + item.text.size();
    for (const TextLine& line : lines) {
        overflow.wider |= line.width > width + kRounding;
        // A wrapped line must end where a word does; else a word was cut in two.
        overflow.wordSplit |= line.end < textEnd && *line.end != ' ' && *line.end != '\n';
    }
    overflow.taller = item.fontPixelSize * float(lines.size()) > height + kRounding;
    return overflow;
}

class PseudoLocaleFitTest : public test::StreetFixture {
protected:
    PseudoLocaleFitTest() {
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        fonts = UiFonts::Load(*ImGui::GetIO().Fonts, Assets() / "fonts");
        ImGui::GetIO().Fonts->Build();
    }
    ~PseudoLocaleFitTest() override { ImGui::DestroyContext(); }

    // Shows every label of the scene at once: each must fit whenever its panel opens.
    void ShowEveryLabel() {
        for (TextLabel* label : engine.scenes().FindObjectsOfType<TextLabel>(true))
            for (Transform* at = &label->object().transform(); at; at = at->parent())
                if (!at->object().activeSelf()) at->object().SetActive(true);
        Frames(1);
    }

    std::unique_ptr<StringTable> pseudo = StringTable::ForLocale(StringTable::kPseudo, Assets());
    StringTable::Scope pseudoInstalled{*pseudo};
    UiFonts fonts;
};

TEST_F(PseudoLocaleFitTest, EveryLabelOfEveryShippedSceneFitsItsBox) {
    for (const std::string& scene : settingsInUse.get().scenes()) {
        for (const Vector2 screen : {Vector2{1280, 720}, Vector2{720, 1280}}) {
            InputFeed::SetScreenSize(screen);
            engine.scenes().LoadScene(scene);
            Frames(3);
            ShowEveryLabel();
            UIDrawList list;
            BuildDrawList(list);
            int texts = 0;
            for (const UIDrawItem& item : list.items) {
                if (item.kind != UIDrawItem::Kind::Text || item.fontPixelSize < 1) continue;
                ++texts;
                const Overflow overflow = Measure(fonts, item);
                EXPECT_FALSE(overflow) << engine.scenes().ActiveSceneName() << " " << screen.x << "x" << screen.y
                                       << ": '" << item.text << "'" << (overflow.wider ? " is wider than its box" : "")
                                       << (overflow.taller ? " is taller than its box" : "")
                                       << (overflow.wordSplit ? " breaks inside a word" : "");
            }
            EXPECT_GT(texts, 0) << scene;
        }
    }
}

TEST_F(PseudoLocaleFitTest, TextsTheCodeWritesFollowTheLocale) {
    engine.scenes().LoadScene("MainMenu");
    Frames(10);
    const std::string& level = Find("Menu/MainMenu/PlayerLevel/Text")->GetComponent<TextLabel>()->text;
    EXPECT_TRUE(level.starts_with("[Pĺáýéř Ĺévéĺ ")) << level;
}

TEST(PseudoLocale, AccentsAndLengthensTextButKeepsItsFormatFields) {
    const std::string pseudo = StringTable::Pseudo("You need {0} more coins");
    EXPECT_TRUE(pseudo.starts_with("[Ýöü ñééď {0} möřé çöíñš")) << pseudo;
    EXPECT_TRUE(pseudo.ends_with("]")) << pseudo;
    EXPECT_EQ(fmt::format(fmt::runtime(pseudo), 12).find("{0}"), std::string::npos);
    // 23 characters in English: at least 40 % more between the brackets.
    const auto characters = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    EXPECT_GE(characters(pseudo) - 2, 23 * 14 / 10);
}

}  // namespace
}  // namespace game
