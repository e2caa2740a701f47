/*
 * Builds the table of layer names once, at construction, and then answers lookups from number to
 * name and from name to number without changing it.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount> BuiltInNames() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

}  // namespace

Layers::Layers() : names(BuiltInNames()) {}

Layers::Layers(std::array<std::string, kCount> given) : names(std::move(given)) {
    const auto builtIn = BuiltInNames();
    for (int i = 0; i < kCount; ++i) {
        // Filled before the duplicate check, so a built-in name can clash too: with "Water" given
        // for slot 3 and slot 4 empty, slot 4 becomes "Water" and the warning says 3 wins, as
        // IndexOf then returns 3.
        if (names[i].empty()) names[i] = builtIn[i];
        for (int j = 0; j < i && !names[i].empty(); ++j)
            if (names[j] == names[i]) Log::Warning("Layer name '{}' is used by layers {} and {}; {} wins", names[i], j, i, j);
    }
}

const std::string& Layers::Name(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kCount ? names[layer] : none;
}

int Layers::IndexOf(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

}  // namespace engine
