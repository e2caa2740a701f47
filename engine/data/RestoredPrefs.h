#pragma once
// Reads of restored numbers that repair instead of trusting. Whatever the store holds, the value
// handed back is finite and lies in the caller's range:
// - a number out of range, infinity included, is clamped;
// - a key of another kind that still holds a number (the text "2", the float 2.0 for an int) is
//   read as that number, rounded to a whole one for an int, and clamped: saved progress is kept;
// - anything else (text that is no number, a float that is not a number) gives the fallback.
// Each repair is written back in the right kind and reported in one warning naming the key. An
// absent key gives the fallback and writes nothing.
#include <string_view>

namespace engine {

int RestoreInt(std::string_view key, int fallback, int min, int max);
float RestoreFloat(std::string_view key, float fallback, float min, float max);

}  // namespace engine
