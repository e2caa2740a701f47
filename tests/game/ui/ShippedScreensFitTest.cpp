// Every shipped screen in the pseudo-locale (every text accented and 40 % longer, in brackets),
// and in English at the largest text size: each label's text, laid out with the fonts, line
// breaking and sizing the UI drawer uses, fits its box on a landscape and a portrait window, so a
// translation or a larger text neither overflows nor loses its ends.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/StringTable.h"
#include "engine/render/UiFonts.h"
#include "engine/render/UiTextLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIDrawList.h"
#include "game/core/PrefKeys.h"
#include "tests/game/StreetFixture.h"

#include <imgui.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace game {
namespace {

class ShippedScreensFitTest : public test::StreetFixture {
protected:
    ShippedScreensFitTest() {
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        fonts = UiFonts::Load(*ImGui::GetIO().Fonts, Assets() / "fonts");
        ImGui::GetIO().Fonts->Build();
    }
    ~ShippedScreensFitTest() override {
        TextLabel::SetTextScale(1);
        ImGui::DestroyContext();
    }

    // Shows every label of the scene at once: each must fit whenever its panel opens.
    void ShowEveryLabel() {
        for (TextLabel* label : engine.scenes().FindObjectsOfType<TextLabel>(true))
            for (Transform* at = &label->object().transform(); at; at = at->parent())
                if (!at->object().activeSelf()) at->object().SetActive(true);
        Frames(1);
    }

    struct Counts {
        int texts = 0, grown = 0;
    };
    // Every scene of the build list on both windows; each text that does not fit is a failure.
    Counts CheckEveryShippedScene() {
        Counts counts;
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
                    std::vector<TextLine> lines;
                    const float width = glm::length(item.corners[2] - item.corners[1]);
                    const float height = glm::length(item.corners[1] - item.corners[0]);
                    const FittedText fitted = FitText(fonts,
                                                      {item.text, item.font, item.fontPixelSize,
                                                       item.smallestFontPixelSize, width, height, item.wordWrapping},
                                                      lines);
                    if (fitted.size > item.smallestFontPixelSize + 0.5f) ++counts.grown;
                    const float widest = std::max_element(lines.begin(), lines.end(), [](auto& a, auto& b) {
                                             return a.width < b.width;
                                         })->width;
                    EXPECT_TRUE(fitted.fits) << engine.scenes().ActiveSceneName() << " " << screen.x << "x" << screen.y
                                             << ": '" << item.text << "' takes " << lines.size() << " lines, " << widest
                                             << " px wide, in a " << width << " x " << height << " box";
                }
                EXPECT_GT(texts, 0) << scene;
                counts.texts += texts;
            }
        }
        return counts;
    }

    UiFonts fonts;
};

TEST_F(ShippedScreensFitTest, EveryLabelFitsItsBoxInThePseudoLocale) {
    const auto pseudo = StringTable::ForLocale(StringTable::kPseudo, Assets());
    StringTable::Scope installed(*pseudo);
    CheckEveryShippedScene();
}

TEST_F(ShippedScreensFitTest, AtTheLargestTextSizeTextGrowsWhereItHasRoomAndStillFits) {
    store->SetInt(keys::TextSize, 150);  // the player's choice, put in force as each scene starts
    const Counts counts = CheckEveryShippedScene();
    EXPECT_EQ(TextLabel::TextScale(), 1.5f);
    EXPECT_GT(counts.grown, counts.texts / 3) << "most text has room to grow";
}

TEST_F(ShippedScreensFitTest, TextsTheCodeAndTheDataBringFollowTheLocale) {
    const auto pseudo = StringTable::ForLocale(StringTable::kPseudo, Assets());
    StringTable::Scope installed(*pseudo);
    engine.scenes().LoadScene("MainMenu");
    Frames(10);
    const std::string& level = Find("Menu/MainMenu/PlayerLevel/Text")->GetComponent<TextLabel>()->text;
    EXPECT_TRUE(level.starts_with("[Pĺáýéř Ĺévéĺ ")) << level;
    const std::string& quality = Find("Menu/Settings/Box/Quality/Value")->GetComponent<TextLabel>()->text;
    EXPECT_TRUE(quality.starts_with("[Méďíüm ")) << quality;
    engine.scenes().LoadScene("Weed");
    Frames(10);
    const std::string& objective = Find("HUD/ObjectivePanel/ObjectiveText")->GetComponent<TextLabel>()->text;
    EXPECT_TRUE(objective.starts_with("[Fíñď ţĥé ")) << objective;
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
