// `validate` on a copy of the shipped assets with the shop broken as a designer might break it:
// an item without icons or hand model and with a negative price, and a pool serving no item.
#include "engine/core/Log.h"
#include "engine/data/Validator.h"
#include "tests/engine/data/TempDir.h"
#include "tests/game/StreetFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace game {
namespace {

using ShopRulesTest = test::StreetFixture;

void Edit(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
    change(json);
    std::ofstream(file) << json.dump();
}

TEST_F(ShopRulesTest, ValidateNamesBrokenItemsAndPools) {
    engine::test::TempDir copy;
    std::filesystem::copy(Assets(), copy.Path(), std::filesystem::copy_options::recursive);
    EXPECT_EQ(engine::Validator::Run(copy.Path()).errors, 0);

    Edit(copy / "resources/GameAssets/ShopItems/Trowel.json", [](nlohmann::json& item) {
        item.erase("icon");
        item.erase("templateToUse");
        item["cost"] = -5;
    });
    Edit(copy / "scenes/Weed.json", [](nlohmann::json& scene) {
        for (auto& object : scene["objects"])
            if (object.value("name", "") == "ObjectPooler") object["components"][0]["pools"][0]["tag"] = "Rake";
    });
    engine::LogCapture capture;
    EXPECT_EQ(engine::Validator::Run(copy.Path()).errors, 5);
    for (const char* says : {"Trowel.json: icon: an item for sale needs an icon",
                             "Trowel.json: templateToUse: an item for sale needs an object for the hand",
                             "Trowel.json: cost: -5 is negative",
                             "ObjectPooler: ObjectPooler.pools[0]: tag 'Rake' matches no item for sale",
                             "ObjectPooler: ObjectPooler.pools: no pool for 'Watering Can'"})
        EXPECT_TRUE(capture.ContainsFragment(engine::LogLevel::Error, says)) << says;
}

}  // namespace
}  // namespace game
