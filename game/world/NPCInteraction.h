#pragma once
// Ties an NPC's scene object to the data asset its conversations come from.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/NPCData.h"

#include <string>

namespace game {

class NPCInteraction final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<NPCData> npcData;

    // One of the questions, or "" with a warning when there are none.
    std::string GetRandomQuestion() const;

    static void Reflect();
};

}  // namespace game
