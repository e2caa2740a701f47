/*
 * Registers the list of objective texts with reflection under its field name.
 */
#include "game/ui/effects/ObjectiveData.h"

#include "engine/data/Reflection.h"

namespace game {

void ObjectiveData::Reflect() {
    engine::Reflect<ObjectiveData>("ObjectiveData").Field("objectiveTexts", &ObjectiveData::objectiveTexts);
}

}  // namespace game
