#pragma once

namespace game {

// `validate` rules for doors, owners and people: conversations that can be shown, doors with an
// owner of their type, patrols with both ends.
void AddWorldRules();

}  // namespace game
