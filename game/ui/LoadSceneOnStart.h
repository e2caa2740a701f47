#pragma once
// Loads a scene on its first frame. The consent step of the first scene uses it to go on to the
// splash until the consent manager takes its place there (that manager loads "Splash" itself once
// the player has answered).
#include "engine/core/Component.h"

#include <string>

namespace game {

class LoadSceneOnStart final : public engine::Component {
public:
    // Set in the scene.
    std::string sceneName;

    void Start() override;

    static void Reflect();
};

}  // namespace game
