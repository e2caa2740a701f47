/*
 * Feeds the configuration checker the sample document and copies of it carrying one fault each.
 * The whole list of problems is compared each time, so an extra report fails a case just as a
 * missing or misworded one does.
 */
#include "game/ads/RemoteConfigCheck.h"

#include "game/ads/RemoteSwitches.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::test {
namespace {

TEST(RemoteConfigCheck, TheShippedSampleIsCompleteAndEveryKeyIsThere) {
    EXPECT_EQ(CheckRemoteConfig(OpenConfig().dump()), std::vector<std::string>{});
    // The two lists add up to 53 entries but hold 52 distinct keys, so one key stands in both. A
    // key added to either list changes both numbers, unless the other list already has it.
    EXPECT_EQ(RemoteSwitchKeys().size() + RemoteUnitIdKeys().size(), 53u);
    EXPECT_EQ(RemoteKeys().size(), 52u) << "one key is read twice";
}

TEST(RemoteConfigCheck, NamesUnknownKeysWrongTypesAndMissingKeys) {
    struct Case {
        std::string text;
        const char* problem;
    };
    engine::Json unknown = OpenConfig();
    unknown["EnableAdz"] = true;
    engine::Json wrongBool = OpenConfig();
    wrongBool["EnableAds"] = "true";
    engine::Json wrongInt = OpenConfig();
    wrongInt["TrashCountNumber"] = 2.5;
    engine::Json tooBig = OpenConfig();
    // 4294967296 is 2 to the power 32, one more than 32 unsigned bits can hold; cut down to 32
    // bits it would turn into 0 and pass unnoticed.
    tooBig["RewardAdAfterSeconds"] = 4294967296;
    engine::Json wrongString = OpenConfig();
    wrongString["Banner_AD_ID"] = 7;
    engine::Json missing = OpenConfig();
    missing.erase("NoThanks");
    for (const auto& [text, problem] :
         {Case{unknown.dump(), "unknown key \"EnableAdz\""},
          Case{wrongBool.dump(), "key \"EnableAds\" should be a bool, not \"true\""},
          Case{wrongInt.dump(), "key \"TrashCountNumber\" should be an int, not 2.5"},
          Case{tooBig.dump(), "key \"RewardAdAfterSeconds\" should be an int, not 4294967296"},
          Case{wrongString.dump(), "key \"Banner_AD_ID\" should be a string, not 7"},
          Case{missing.dump(), "missing key \"NoThanks\" (bool)"}, Case{"{\"EnableAds\": tru", "the document is not JSON"},
          Case{"[1, 2]", "the document is not a JSON object"}}) {
        EXPECT_EQ(CheckRemoteConfig(text), std::vector<std::string>{problem});
    }
    // An empty object is still a JSON object, so the answer is one problem for each of the 52
    // distinct keys and not a single complaint about the document.
    EXPECT_EQ(CheckRemoteConfig("{}").size(), 52u);
}

}  // namespace
}  // namespace game::test
