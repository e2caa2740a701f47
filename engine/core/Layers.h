#pragma once
// The names of the 32 object layers, which physics queries and masks read. Settings give them at
// start-up; until then (and for any slot settings leave empty) the built-in names apply:
// 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
#include <array>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    // Colliders on this layer are skipped by queries that use the default mask.
    static constexpr int kIgnoreRaycast = 2;

    static void SetNames(std::array<std::string, kCount> names);
    static void ResetToDefaults();
    // The name of a layer; empty for an unnamed slot or a number outside 0..31.
    static const std::string& Name(int layer);
    // The first layer with that name, or -1.
    static int IndexOf(std::string_view name);
};

}  // namespace engine
