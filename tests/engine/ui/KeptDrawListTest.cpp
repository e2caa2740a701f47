// What a frame's UI changes in the UI last drawn: nothing, the area of images that moved or
// changed, or everything when a text changed or items came or went.
#include "engine/ui/KeptDrawList.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

UIDrawItem Quad(Vector2 min, Vector2 max) {
    UIDrawItem item;
    item.corners = {Vector2(min.x, min.y), Vector2(min.x, max.y), Vector2(max.x, max.y), Vector2(max.x, min.y)};
    return item;
}

UIDrawItem Label(Vector2 min, Vector2 max, std::string_view text) {
    UIDrawItem item = Quad(min, max);
    item.kind = UIDrawItem::Kind::Text;
    item.text = text;
    item.fontPixelSize = 20;
    return item;
}

TEST(KeptDrawList, TellsWhatAFrameChanges) {
    using Kind = KeptDrawList::Change::Kind;
    std::string coins = "$10";
    UIDrawList frame;
    frame.items = {Quad({0, 0}, {100, 50}), Label({10, 10}, {90, 40}, coins), Quad({200, 200}, {240, 240})};
    KeptDrawList kept;
    EXPECT_EQ(kept.ChangeTo(frame).kind, Kind::All) << "nothing drawn yet";
    kept.Keep(frame);

    // The kept copy holds its own text: the label changing its string is still seen.
    coins = "$20";
    frame.items[1].text = coins;
    EXPECT_EQ(kept.ChangeTo(frame).kind, Kind::All);
    kept.Keep(frame);
    EXPECT_EQ(kept.ChangeTo(frame).kind, Kind::None);

    // A pulsing icon moving from (200, 200) to (204, 198): the area holds both places.
    frame.items[2] = Quad({204, 198}, {244, 238});
    frame.items[2].color.a = 0.5f;
    const KeptDrawList::Change moved = kept.ChangeTo(frame);
    ASSERT_EQ(moved.kind, Kind::Area);
    EXPECT_EQ(moved.min, Vector2(200, 198));
    EXPECT_EQ(moved.max, Vector2(244, 240));

    frame.items.pop_back();
    EXPECT_EQ(kept.ChangeTo(frame).kind, Kind::All) << "an item went";
}

}  // namespace
