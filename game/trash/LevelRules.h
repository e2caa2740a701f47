#pragma once

namespace game {

// What `curbside validate` checks of a trash level scene beyond its files: the session's and the
// spawner's level lists match entry for entry and cover every level the first run can reach.
void AddLevelRules();

}  // namespace game
