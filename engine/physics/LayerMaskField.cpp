/*
 * Reads a mask from JSON, either as raw bits or as layer names, where an unknown name is an error.
 */
#include "engine/physics/LayerMaskField.h"

#include "engine/core/Layers.h"

namespace engine {

bool ReadLayerMask(const Json& json, LayerMask& out, FieldReader& reader) {
    if (json.is_number_integer()) {
        // Going through 64 bits lets -1 and 4294967295 both mean every layer.
        out = LayerMask(static_cast<std::uint32_t>(json.get<std::int64_t>()));
        return true;
    }
    if (!json.is_array()) return ReadExpected(reader, "a list of layer names or a number", json);
    // Gathered locally so a bad entry leaves out untouched; an empty list succeeds with no layers.
    LayerMask mask;
    for (std::size_t i = 0; i < json.size(); ++i) {
        FieldScope scope(reader, i);
        if (!json[i].is_string()) return ReadExpected(reader, "a layer name", json[i]);
        const int layer = Layers::Current().IndexOf(json[i].get_ref<const std::string&>());
        if (layer < 0) return reader.Error("unknown layer '" + json[i].get<std::string>() + "' (layer names are in the settings)");
        mask.value |= 1u << layer;
    }
    out = mask;
    return true;
}

}  // namespace engine
