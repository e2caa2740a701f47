#pragma once
// A set of physics layers, one bit per layer, as queries and designer fields take it.
//   LayerMask::GetMask({"Pickup", "NPC"})      // the two named layers
//   LayerMask::NameToLayer("Pickup")           // its number, or -1
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr std::uint32_t kNothing = 0;
    // Every layer but "Ignore Raycast" (layer 2): what queries use unless told otherwise.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

    std::uint32_t value = kNothing;

    constexpr LayerMask() = default;
    // Implicit: a mask is its bits, as scene data and code write it.
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u) != 0; }

    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Unknown names are left out, each with a warning.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static LayerMask GetMask(const std::vector<std::string>& names);

    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace engine
