#pragma once
// Asks for an in-app review on the platform that has such a prompt; nothing happens elsewhere.
#include "engine/core/Component.h"

namespace game {

class iOSReviewRequest final : public engine::Component {
public:
    void Start() override;

    static void Reflect();
};

}  // namespace game
