#pragma once
// The store as text, one line per key, sorted by key: KEY<TAB>int|float|string<TAB>VALUE. A
// backslash, TAB or newline in a key or a string is written as \\, \t or \n, so every line is one
// key; floats are in shortest round-trip form. `prefs dump` prints these, and a run's store
// digest is taken over them.
#include "engine/data/PrefStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string EscapedPrefText(std::string_view text);
// "int<TAB>10", "float<TAB>0.5", "string<TAB>Trash".
std::string PrefKindAndValue(const PrefStore& store, const std::string& key, PrefKind kind);
std::vector<std::string> PrefDumpLines(const PrefStore& store);

}  // namespace engine
