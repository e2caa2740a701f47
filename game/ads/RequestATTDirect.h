#pragma once
// Asks for tracking authorization on the platform that has such a prompt; says it skips elsewhere.
#include "engine/core/Component.h"

namespace game {

class RequestATTDirect final : public engine::Component {
public:
    void Start() override;

    static void Reflect();
};

}  // namespace game
