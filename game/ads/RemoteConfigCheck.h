#pragma once
// Checks a remote configuration document against the game's keys: unknown keys, values of the
// wrong type and missing keys, one problem a line.
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Problems found in the document's text; empty when it is a complete, well-typed configuration.
std::vector<std::string> CheckRemoteConfig(std::string_view text);

}  // namespace game
