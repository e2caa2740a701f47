#pragma once
// The scenes of the game in the order a player meets them: the consent step, the splash, the
// main menu, then the chosen mode's play scene ("Trash" or "Weed", the mode names).
#include <string_view>

namespace game::scenes {

inline constexpr std::string_view Consent = "Consent";
inline constexpr std::string_view Splash = "Splash";
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view Trash = "Trash";
inline constexpr std::string_view Weed = "Weed";

}  // namespace game::scenes
