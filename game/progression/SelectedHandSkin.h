#pragma once
// The player's own hand in the street wears the skin in use: the one chosen in the hand panel when
// the player owns it, else the first owned one. Without a hand list the hand keeps its look.
#include "engine/core/Component.h"

namespace game {

class SelectedHandSkin final : public engine::Component {
public:
    void Start() override;

    static void Reflect();
};

}  // namespace game
