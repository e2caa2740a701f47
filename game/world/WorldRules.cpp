/*
 * Adds one validation rule that looks at the JSON assets under the resources folder and then at
 * each scene in the context. A problem is reported with its file, object path and field, and the
 * checking goes on, so one run can show several. The demands on NPC data are the ones
 * UIInteraction tests when a conversation opens, where failing data is replaced by a plain
 * greeting.
 */
#include "game/world/WorldRules.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Validator.h"
#include "game/world/DoorInteraction.h"
#include "game/world/GarageOwner.h"
#include "game/world/HouseOwner.h"
#include "game/world/LibraryOwner.h"
#include "game/world/NPCData.h"
#include "game/world/PatrollingNPC.h"
#include "game/world/RestaurantOwner.h"
#include "game/world/ShopOwner.h"

#include <fmt/format.h>

#include <filesystem>
#include <vector>

namespace game {
namespace {

void CheckConversations(engine::ValidationContext& context) {
    const std::filesystem::path resources = context.assetsDir() / "resources";
    std::error_code error;
    // The error_code forms keep a missing or unreadable folder from throwing; the walk just ends
    // there.
    for (std::filesystem::recursive_directory_iterator it(resources, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() != ".json") continue;
        std::string path = std::filesystem::relative(it->path(), resources).replace_extension().generic_string();
        std::string whyNot;
        const NPCData* data = engine::Resources::Find<NPCData>(path, whyNot);
        if (!data) continue;  // another kind of asset
        const std::string file = std::filesystem::relative(it->path(), context.assetsDir()).generic_string();
        if (data->questions.empty()) context.Error(file, "", "questions", "an NPC needs at least one question");
        if (data->conversations.size() < 2)
            context.Error(file, "", "conversations",
                          fmt::format("{} lines; an NPC needs two (level too low, level reached)", data->conversations.size()));
    }
}

// "Garage/KnockDoor": where a designer finds the object in the scene.
std::string PathOf(const engine::Component& component) {
    // Built from the object upwards, each parent put in front of what is there, until a root
    // without a parent ends the loop.
    std::string path = component.name();
    for (const engine::Transform* up = component.transform().parent(); up; up = up->parent()) path = up->object().name + "/" + path;
    return path;
}

// Only the owner matching the door's type counts: a Garage door with just shopOwner set is
// reported. A value outside the enum falls through to false and is reported too.
bool HasOwner(const DoorInteraction& door) {
    switch (door.doorType) {
        case DoorType::Shop: return static_cast<bool>(door.shopOwner);
        case DoorType::Library: return static_cast<bool>(door.libraryOwner);
        case DoorType::Restaurant: return static_cast<bool>(door.restaurantOwner);
        case DoorType::Garage: return static_cast<bool>(door.garageOwner);
        case DoorType::House: return static_cast<bool>(door.houseOwner);
    }
    return false;
}

void CheckScene(engine::ValidationContext& context, const engine::ValidatedScene& scene) {
    const std::string file = scene.file.string();
    std::vector<DoorInteraction*> doors;
    scene.scene->CollectComponents(doors, true);
    for (const DoorInteraction* door : doors)
        if (!HasOwner(*door))
            context.Error(file, PathOf(*door), "DoorInteraction.doorType",
                          fmt::format("no {} owner is set for this door", DoorTypeName(door->doorType)));
    std::vector<PatrollingNPC*> walkers;
    scene.scene->CollectComponents(walkers, true);
    // Only the WeedShopOwner type may go without patrol ends; an Idle one is still checked. One
    // missing end or two give the same single report.
    for (const PatrollingNPC* walker : walkers)
        if (walker->npcType != PatrollingNPC::NPCType::WeedShopOwner && (!walker->pointA || !walker->pointB))
            context.Error(file, PathOf(*walker), "PatrollingNPC.pointA/pointB", "both ends of the patrol must be set");
}

}  // namespace

void AddWorldRules() {
    engine::Validator::AddRule("conversations, doors and patrols", [](engine::ValidationContext& context) {
        CheckConversations(context);
        for (const engine::ValidatedScene& scene : context.scenes()) CheckScene(context, scene);
    });
}

}  // namespace game
