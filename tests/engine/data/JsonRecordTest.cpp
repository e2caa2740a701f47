/*
 * Checks the conversion between records and JSON text in both directions. Slot and BagRecord are
 * listed once with CURBSIDE_RECORD, and ToJson and FromJson work from that list. Their defaulted
 * equality lets a test compare whole records, so a field lost on the way shows up as a mismatch.
 */
#include "engine/data/JsonRecord.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

enum class BagKind { Paper, Plastic, Glass };

struct Slot {
    // A default other than 0 lets a test tell an absent index from a zero one.
    int index = -1;
    bool isInTrunk = false;
    friend bool operator==(const Slot&, const Slot&) = default;
};
CURBSIDE_RECORD(Slot, index, isInTrunk);

struct BagRecord {
    std::string id;
    float fill = 0;
    bool isFull = false;
    std::vector<int> items;
    Vector3 pos{};
    Quaternion rotation = IdentityRotation();
    Color tint{};
    BagKind kind = BagKind::Paper;
    Slot slot{};
    std::vector<Slot> history;
    std::array<float, 2> range{};
    friend bool operator==(const BagRecord&, const BagRecord&) = default;
};
// The order here is the order in the written text, so moving a name changes the output.
CURBSIDE_RECORD(BagRecord, id, fill, isFull, items, pos, rotation, tint, kind, slot, history, range);

BagRecord SampleBag() {
    BagRecord bag;
    bag.id = "bag-1";
    bag.fill = 0.1f;
    bag.isFull = true;
    bag.items = {1, 2};
    bag.pos = {1, 2.5f, -3};
    bag.kind = BagKind::Glass;
    bag.slot = {3, true};
    bag.range = {0.5f, 10};
    return bag;
}

TEST(JsonRecord, WritesFieldsInDeclarationOrder) {
    // The enum is written as its number, 2 for Glass, and the empty history still appears as an
    // empty list.
    EXPECT_EQ(ToJson(SampleBag()),
              R"({"id":"bag-1","fill":0.1,"isFull":true,"items":[1,2],"pos":{"x":1,"y":2.5,"z":-3},)"
              R"("rotation":{"x":0,"y":0,"z":0,"w":1},"tint":{"r":1,"g":1,"b":1,"a":1},"kind":2,)"
              R"("slot":{"index":3,"isInTrunk":true},"history":[],"range":[0.5,10]})");
    EXPECT_EQ(ToJson(Slot{2, false}, JsonStyle::Indented), "{\n    \"index\": 2,\n    \"isInTrunk\": false\n}");
}

TEST(JsonRecord, RoundTripsInBothStyles) {
    BagRecord bag = SampleBag();
    // The parts have a length of about 1, since 0.01 + 0.04 + 0.09 + 0.86 = 1, and their long
    // decimals test exact float output.
    bag.rotation = MakeQuaternion(0.1f, -0.2f, 0.3f, 0.927362f);
    bag.tint = {0.25f, 0.5f, 0.75f, 0.333333343f};
    bag.history = {{0, false}, {4, true}};
    LogCapture log;
    // The fallback is a default bag, so a failed read can't pass for the sample.
    for (JsonStyle style : {JsonStyle::Compact, JsonStyle::Indented})
        EXPECT_EQ(FromJson(ToJson(bag, style), BagRecord{}, "bag"), bag);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(JsonRecord, ReadingIsLenientAboutWhatIsAbsent) {
    const char* text = " {\n \"fill\" : 0.5 ,\t\"pos\": [1, 2, 3], \"extra\": {\"x\": 1},\r\n"
                       "  \"slot\": {\"isInTrunk\": true}, \"items\": [3.0], \"tint\": {\"g\": 0} } ";
    // Absent fields come from the type's defaults and not from the fallback: id ends up empty
    // although SampleBag has bag-1. The fallback serves only when reading fails. Unknown keys are
    // skipped, a vector may be a list of three, and 3.0 counts as an int.
    BagRecord expected;
    expected.fill = 0.5f;
    expected.pos = {1, 2, 3};
    expected.slot.isInTrunk = true;  // index keeps its default of -1
    expected.items = {3};
    expected.tint = {1, 0, 1, 1};
    EXPECT_EQ(FromJson(text, SampleBag(), "bag"), expected);
}

TEST(JsonRecord, BadTextGivesTheFallbackAndOneErrorLine) {
    struct Case { const char* text; const char* reason; };
    // One bad field gives up the whole record, so the marked id must come back even where the rest
    // of the text was fine.
    BagRecord fallback;
    fallback.id = "fallback";
    // The two large numbers fail at different stages: 1e999 is too big even for a double and is
    // refused as JSON, while 1e39 parses but exceeds the float limit of about 3.4e38. Nested
    // mistakes carry their path, as in history[1].index.
    for (auto [text, reason] : {
             Case{"", "not valid JSON"},
             Case{R"({"id": "a")", "not valid JSON"},
             Case{R"({"fill": 1e999})", "not valid JSON"},
             Case{"null", "expected an object, got null"},
             Case{"[1, 2]", "expected an object, got an array"},
             Case{R"({"fill": "full"})", "fill: expected a number, got a string"},
             Case{R"({"fill": 1e39})", "fill: 1e+39 is out of range (a float)"},
             Case{R"({"isFull": 1})", "isFull: expected a bool, got 1"},
             Case{R"({"items": [1, "two"]})", "items[1]: expected an int, got a string"},
             Case{R"({"items": [1.5]})", "items[0]: expected an int, got 1.5"},
             Case{R"({"kind": 3000000000})", "kind: 3000000000 is out of range (-2147483648 to 2147483647)"},
             Case{R"({"pos": [1, 2]})", "pos: expected a vector {x, y, z}, got an array"},
             Case{R"({"pos": {"x": "1"}})", "pos.x: expected a number, got a string"},
             Case{R"({"slot": [3, true]})", "slot: expected an object, got an array"},
             Case{R"({"history": [{"index": 1}, {"index": true}]})", "history[1].index: expected an int, got a bool"},
             Case{R"({"range": [1, 2, 3]})", "range: expected an array of 2, got an array"},
         }) {
        LogCapture log;
        EXPECT_EQ(FromJson(text, fallback, "InventoryData"), fallback) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
        EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, std::string("Could not read InventoryData: ") + reason))
            << text << " -> " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
}

TEST(JsonRecord, FloatsUseTheirShortestRoundTripText) {
    struct Case { float value; const char* text; };
    // The shortest text need not show the exact value. Floats near 123456792 are 8 apart, so
    // 123456790 still reads back as the same one. Likewise 1e-45 is enough for the smallest float,
    // which is about 1.4e-45.
    for (auto [value, text] : {Case{0.1f, "0.1"}, {10.f, "10"}, {0.5f, "0.5"}, {-2.25f, "-2.25"},
                               {123456792.f, "123456790"}, {1e20f, "1e+20"}, {1e-7f, "1e-07"},
                               {std::numeric_limits<float>::max(), "3.4028235e+38"},
                               {std::numeric_limits<float>::denorm_min(), "1e-45"}}) {
        EXPECT_EQ(FormatFloat(value), text);
        EXPECT_EQ(ToJson(value), text);
        // Equality is exact, with no tolerance, because the text must lead back to the same float.
        EXPECT_EQ(FromJson(text, 0.f, "float"), value) << text;
    }
}

}  // namespace
}  // namespace engine
