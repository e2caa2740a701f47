#pragma once
// The names of the 32 object layers, which physics queries and masks read: the table of the
// settings in force (SettingsInUse installs it), else the built-in names
// 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
#include "engine/core/Service.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Layers : public Service<Layers> {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    // Colliders on this layer are skipped by queries that use the default mask.
    static constexpr int kIgnoreRaycast = 2;

    // The built-in names only.
    Layers();
    // Slots left empty keep their built-in name; a name given twice is a warning, the lower wins.
    explicit Layers(std::array<std::string, kCount> names);
    static std::unique_ptr<Layers> MakeFallback() { return std::make_unique<Layers>(); }

    // The name of a layer; empty for an unnamed slot or a number outside 0..31.
    const std::string& Name(int layer) const;
    // The first layer with that name, or -1.
    int IndexOf(std::string_view name) const;

private:
    std::array<std::string, kCount> names;
};

}  // namespace engine
