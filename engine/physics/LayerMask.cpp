/*
 * Translates between layer names and numbers through the current layer table; both GetMask
 * overloads share one template that gathers names into bits.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/core/Layers.h"

namespace engine {
namespace {

template <typename Names>
LayerMask MaskOf(const Names& names) {
    LayerMask mask;
    for (const auto& name : names) {
        // A negative index means an unknown name and must never reach the shift. Layers 3 and 5
        // give 8 | 32 = 40; a repeated name changes nothing.
        const int layer = Layers::Current().IndexOf(name);
        if (layer < 0)
            Log::Warning("Layer '{}' is not defined; it is left out of the mask", std::string_view(name));
        else
            mask.value |= 1u << layer;
    }
    return mask;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) { return Layers::Current().IndexOf(name); }

std::string LayerMask::LayerToName(int layer) { return Layers::Current().Name(layer); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }

LayerMask LayerMask::GetMask(const std::vector<std::string>& names) { return MaskOf(names); }

}  // namespace engine
