#pragma once
// The shop mode's places: on the very first start the player is sent to the money bag, on every
// later one straight to the shop. Exactly one location is shown at a time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonRecord.h"

#include <string>
#include <vector>

namespace game {

class WeedGameManager final : public engine::Component {
public:
    struct LocationData {
        std::string locationName;
        engine::Ref<engine::SceneObject> locationObject;
    };

    // Set in the scene.
    std::vector<LocationData> locations;

    void ActivateLocationByName(const std::string& locationName);

    void OnCreate() override;
    void Start() override;

    static void Reflect();
};
CURBSIDE_RECORD(WeedGameManager::LocationData, locationName, locationObject);

}  // namespace game
