/*
 * Keeps one list of distinct fill functions and runs them, in the order they were added, on the
 * registry it is given.
 */
#include "game/core/ProcessWide.h"

#include <algorithm>

namespace game {

// Function-local, so the list is ready even if first used during static initialization.
std::vector<ProcessWideManagers::Fill>& ProcessWideManagers::fills() {
    static std::vector<Fill> all;
    return all;
}

void ProcessWideManagers::FillRegistry(Game_Controller& registry) {
    for (Fill fill : fills()) fill(registry);
}

void ProcessWideManagers::Add(Fill fill) {
    if (std::find(fills().begin(), fills().end(), fill) == fills().end()) fills().push_back(fill);
}

}  // namespace game
