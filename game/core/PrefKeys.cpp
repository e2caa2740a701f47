/*
 * Formats numbered preference keys, with indices in plain unpadded decimal.
 */
#include "game/core/PrefKeys.h"

#include <fmt/format.h>

namespace game::keys {

std::string LevelPrefix(int level) { return fmt::format("Level_{0}", level); }
// Level 2, entry 5 gives "Game_2_Trash_5".
std::string TrashKey(int level, int entry) { return fmt::format("Game_{0}_Trash_{1}", level, entry); }

}  // namespace game::keys
