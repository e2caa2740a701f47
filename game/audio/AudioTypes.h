#pragma once

namespace game {

void RegisterAudioTypes();

}  // namespace game
