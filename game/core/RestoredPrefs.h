#pragma once
// Reads of restored numbers that repair instead of trusting. Whatever the store holds, the value
// handed back lies in the caller's range: a key of another kind gives the fallback, a number out
// of range is clamped, and a float that is not a number gives the fallback. Each repair is written
// back in the right kind and reported in one warning naming the key. An absent key gives the
// fallback and writes nothing.
#include <string_view>

namespace game {

int RestoreInt(std::string_view key, int fallback, int min, int max);
float RestoreFloat(std::string_view key, float fallback, float min, float max);

}  // namespace game
