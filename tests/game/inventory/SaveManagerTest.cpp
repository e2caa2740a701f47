// A saved inventory that cannot be read: fresh bags, an error, and the text kept for the player.
#include "tests/engine/data/TempDir.h"
#include "tests/game/inventory/InventoryFixture.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace game::test {
namespace {

using engine::LogLevel;

// Each test puts inventory data that cannot be parsed in the store and checks what loading makes
// of it: an error in the log, no saved items, and the bad text preserved. Where that text goes
// depends on the store: one without a folder has it written to the log, one opened from a path
// gets a file next to it.
constexpr const char* kUnreadable = "[SaveManager] Saved inventory could not be read; starting with fresh bags";

class SaveManagerTest : public InventoryFixture {};

TEST_F(SaveManagerTest, DamagedInventoryGivesFreshBagsAndAnError) {
    struct Case { const char* what; std::function<void(engine::PrefStore&)> damage; };
    // The cases fail in different ways: the JSON ends in the middle of an object, it parses but
    // holds a number where the list belongs, or the value is an int and there is no text at all.
    // Each one overwrites the same key, so the store needs no clearing in between.
    for (const auto& [what, damage] :
         {Case{"cut short", [](engine::PrefStore& s) { s.SetString(keys::InventoryData, "{\"items\": [{\"itemId\""); }},
          {"wrong shape", [](engine::PrefStore& s) { s.SetString(keys::InventoryData, "{\"items\": 3}"); }},
          {"not a string", [](engine::PrefStore& s) { s.SetInt(keys::InventoryData, 5); }}}) {
        damage(*store);
        engine::LogCapture capture;
        Build();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, kUnreadable)) << what;
        EXPECT_FALSE(capture.ContainsFragment(LogLevel::Info, "[SaveManager] Loaded: ")) << what;
        ASSERT_EQ(service->models().size(), 3u) << what;
        for (const auto& model : service->models()) EXPECT_TRUE(model->isInTrunk) << what;
    }
}

TEST_F(SaveManagerTest, UnreadableTextIsLoggedInFullWhenTheStoreHasNoFolder) {
    store->SetString(keys::InventoryData, "{broken");
    engine::LogCapture capture;
    Build();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[SaveManager] The unreadable inventory was: {broken"));
}

TEST_F(SaveManagerTest, UnreadableTextIsKeptInAFileBesideTheStore) {
    // Declared before the store so that it is destroyed after it, once the database file inside
    // the folder is closed.
    engine::test::TempDir dir;
    std::unique_ptr<engine::PrefStore> onDisk = engine::PrefStore::Open(dir / "prefs.sqlite3");
    // SaveManager is given no store, so this one has to be installed before LoadInventory runs.
    engine::PrefStore::Scope onDiskInstalled(*onDisk);
    onDisk->SetString(keys::InventoryData, "{broken");
    engine::LogCapture capture;
    SaveManager saver;
    EXPECT_TRUE(saver.LoadInventory().items.empty());

    std::vector<std::filesystem::path> kept;
    // Only the start of the file name is fixed, so the folder is searched for it.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().starts_with("inventory-unreadable-")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].extension(), ".json");
    std::stringstream text;
    text << std::ifstream(kept[0]).rdbuf();
    EXPECT_EQ(text.str(), "{broken");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[SaveManager] The unreadable inventory is kept in " + kept[0].string()));
}

}  // namespace
}  // namespace game::test
