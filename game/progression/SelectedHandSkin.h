#pragma once
// The player's own hand in the street wears the skin chosen in the hand panel
// ("SelectedPlayerHandIndex"); an index the hand list does not have keeps the hand as it is.
#include "engine/core/Component.h"

namespace game {

class SelectedHandSkin final : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
