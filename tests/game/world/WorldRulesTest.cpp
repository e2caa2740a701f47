// `validate` on a copy of the shipped assets broken in the ways a designer might: an NPC with
// nothing to say, a door without its owner, a patrol with one end.
#include "engine/core/Log.h"
#include "engine/data/Validator.h"
#include "tests/engine/data/TempDir.h"
#include "tests/game/StreetFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace game {
namespace {

using WorldRulesTest = test::StreetFixture;

// The input stream is a temporary that closes when the parse statement ends, so the file is read
// completely before the output stream truncates the same path. Malformed JSON throws from the
// parse and leaves the file as it was.
void Edit(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
    change(json);
    std::ofstream(file) << json.dump();
}

// Visits an object's own components, then recurses into its children, so nested scene objects are
// reached at any depth. The contains checks matter because operator[] on a mutable json would add
// a null entry for a missing key.
void EachComponent(nlohmann::json& object, const std::function<void(nlohmann::json&)>& visit) {
    if (object.contains("components"))
        for (auto& component : object["components"]) visit(component);
    if (object.contains("children"))
        for (auto& child : object["children"]) EachComponent(child, visit);
}

TEST_F(WorldRulesTest, ValidateNamesBrokenConversationsDoorsAndPatrols) {
    engine::test::TempDir copy;
    std::filesystem::copy(Assets(), copy.Path(), std::filesystem::copy_options::recursive);
    // The untouched copy must give no errors, otherwise the count of four below could not be put
    // down to the edits.
    EXPECT_EQ(engine::Validator::Run(copy.Path()).errors, 0);

    Edit(copy / "resources/GameAssets/NPC/Pedestrian.json", [](nlohmann::json& data) {
        data["questions"] = nlohmann::json::array();
        data["conversations"] = {"Bye"};
    });
    Edit(copy / "scenes/Trash.json", [](nlohmann::json& scene) {
        for (auto& object : scene["objects"])
            EachComponent(object, [](nlohmann::json& component) {
                // The type is tested first, so doorType is looked up only on doors; on other
                // components the lookup would insert a null key into the scene.
                if (component["type"] == "DoorInteraction" && component["doorType"] == "Garage") component.erase("garageOwner");
                if (component["type"] == "PatrollingNPC" && component.value("pointB", "") == "PatrolPoints/Walker2B")
                    component.erase("pointB");
            });
    });
    engine::LogCapture capture;
    // Two errors come from Pedestrian.json (no questions, one conversation line), one from the
    // garage door and one from the patrol: 2 + 1 + 1 = 4.
    EXPECT_EQ(engine::Validator::Run(copy.Path()).errors, 4);
    for (const char* says : {"Pedestrian.json: questions: an NPC needs at least one question",
                             "Pedestrian.json: conversations: 1 lines",
                             "Garage/KnockDoor: DoorInteraction.doorType: no Garage owner is set for this door",
                             "People/Walker2: PatrollingNPC.pointA/pointB: both ends of the patrol must be set"})
        EXPECT_TRUE(capture.ContainsFragment(engine::LogLevel::Error, says)) << says;
}

}  // namespace
}  // namespace game
