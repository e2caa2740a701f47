#pragma once

namespace engine {

// Names the eases for scene data ("animationEase": "OutBack").
void RegisterTweenTypes();

}  // namespace engine
