/*
 * Registers the fill value; itemId stays out, being set at runtime.
 */
#include "game/trash/Trash.h"

#include "engine/data/Reflection.h"

namespace game {

void Trash::Reflect() { engine::Reflect<Trash>("Trash").Field("basketFillValue", &Trash::basketFillValue); }

}  // namespace game
