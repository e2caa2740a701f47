#pragma once
// LayerMask as a designer field: a list of layer names (["Pickup", "NPC"]) or the mask's number.
// Include it where a component with a LayerMask field is reflected.
#include "engine/data/FieldCodec.h"
#include "engine/physics/LayerMask.h"

namespace engine {

bool ReadLayerMask(const Json& json, LayerMask& out, FieldReader& reader);

template <>
struct FieldCodec<LayerMask> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::List;
    static bool Read(const Json& json, LayerMask& out, FieldReader& reader) { return ReadLayerMask(json, out, reader); }
    static void Copy(const LayerMask& from, LayerMask& to, const CloneMap&) { to = from; }
};

}  // namespace engine
