/*
 * Draws a random question key from the NPC's data asset and exposes that asset as a reflected
 * field.
 */
#include "game/world/NPCInteraction.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Reflection.h"

namespace game {

std::string NPCInteraction::GetRandomQuestion() const {
    if (!npcData || npcData->questions.empty()) {
        engine::Log::Warning("No questions found for NPC: {}", name());
        return {};
    }
    const auto& questions = npcData->questions;
    // Relies on Range excluding its upper bound: with three questions the index may be 0, 1 or 2.
    return questions[engine::Random::Range(0, static_cast<int>(questions.size()))];
}

void NPCInteraction::Reflect() {
    engine::Reflect<NPCInteraction>("NPCInteraction").Field("npcData", &NPCInteraction::npcData);
}

}  // namespace game
