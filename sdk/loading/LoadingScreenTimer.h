#pragma once
// Keeps a loading screen up for its minimum time, in unscaled seconds (a paused game still loads),
// then removes it. The kit adds it to the root of each loading screen it shows.
#include "engine/core/Component.h"

namespace sdk {

class LoadingScreenTimer final : public engine::Component {
public:
    float minimumSeconds = 1.0f;

    void Start() override;

private:
    engine::Routine RemoveWhenShownLongEnough();
};

}  // namespace sdk
