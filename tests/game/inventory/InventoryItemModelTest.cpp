// A bag's fill level, its events, and the ids new bags get.
#include "engine/core/Random.h"
#include "game/inventory/Guid.h"
#include "game/inventory/InventoryItemModel.h"
#include "game/inventory/InventoryItemView.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace game {
namespace {

TEST(InventoryItemModel, AddValueClampsAndRaisesOnlyForRealChanges) {
    // `stored` is the fill expected afterwards, and `changed` is both the expected return value
    // and whether the event is raised.
    struct Case { float start, delta, stored; bool changed; };
    // 95 + 10 is cut to 100 and 5 - 10 to 0, and listeners get the cut value. A bag already at 100
    // reports nothing. Adding 0.005 is stored but not announced, while 0.02 is, so the value can
    // move slightly without an event.
    for (auto [start, delta, stored, changed] : {Case{95, 10, 100, true},
                                                 {30, 10, 40, true},
                                                 {5, -10, 0, true},
                                                 {100, 10, 100, false},
                                                 {50, 0.005f, 50.005f, false},
                                                 {50, 0.02f, 50.02f, true}}) {
        InventoryItemModel model("id", "Plastic", start);
        std::vector<float> raised;
        model.OnValueChanged.AddListener([&](float value) { raised.push_back(value); });
        EXPECT_EQ(model.AddValue(delta), changed) << start << " + " << delta;
        EXPECT_FLOAT_EQ(model.sliderValue, stored) << start << " + " << delta;
        // Comparing the whole list also proves that a real change raises the event once and not
        // twice.
        EXPECT_EQ(raised, changed ? std::vector<float>{stored} : std::vector<float>{}) << start << " + " << delta;
    }
}

TEST(InventoryItemModel, StartsInTheTrunkWithNoSlotAndSetPanelTellsListeners) {
    InventoryItemModel model("id", "Glass", 20);
    EXPECT_TRUE(model.isInTrunk);
    // Slot -1 means that no slot has been given yet, although the bag already counts as being in
    // the trunk.
    EXPECT_EQ(model.slotIndex, -1);
    std::vector<std::pair<bool, int>> raised;
    model.OnPanelChanged.AddListener([&](bool toTrunk, int slot) { raised.emplace_back(toTrunk, slot); });
    model.SetPanel(false, 2);
    EXPECT_FALSE(model.isInTrunk);
    EXPECT_EQ(model.slotIndex, 2);
    EXPECT_EQ(raised, (std::vector<std::pair<bool, int>>{{false, 2}}));
}

// xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx in lower-case hex.
bool IsVersionFourGuid(std::string_view text) {
    // The length is settled first, which keeps the fixed indexes 14 and 19 below inside the text.
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Dashes after 8, 12, 16 and 20 digits fall at indexes 8, 13, 18 and 23, since each
        // earlier dash shifts the next by one.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f');
        if (dash ? text[i] != '-' : !hex) return false;
    }
    // Index 14 opens the third group and holds the version; index 19 opens the fourth and holds
    // the variant, which leaves only 8, 9, a or b.
    return text[14] == '4' && std::string_view("89ab").find(text[19]) != std::string_view::npos;
}

TEST(Guid, IsAVersionFourGuidAndRepeatsWithTheSeed) {
    engine::Random::Seed(7);
    const std::string first = NewGuid();
    const std::string second = NewGuid();
    EXPECT_TRUE(IsVersionFourGuid(first)) << first;
    EXPECT_TRUE(IsVersionFourGuid(second)) << second;
    EXPECT_NE(first, second);
    // Seeding again with 7 must bring back the first id, so ids depend on nothing but the engine's
    // random sequence.
    engine::Random::Seed(7);
    EXPECT_EQ(NewGuid(), first);
}

TEST(Percentage, RoundsHalvesToEven) {
    struct Case { float value; const char* text; };
    // 42.5 and 43.5 are exact in a float and so true ties: they go to the even neighbours 42 and
    // 44, where rounding halves up would give 43 for the first.
    for (auto [value, text] : {Case{42.5f, "42%"}, {43.5f, "44%"}, {0.4f, "0%"}, {39.99f, "40%"}, {100.f, "100%"}})
        EXPECT_EQ(PercentText(value), text) << value;
}

}  // namespace
}  // namespace game
