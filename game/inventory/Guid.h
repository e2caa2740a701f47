#pragma once
#include <string>

namespace game {

// A random version-4 GUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hex. Drawn from
// engine::Random, so seeded runs make the same ids.
std::string NewGuid();

}  // namespace game
