#pragma once
// The two small models the model tests share.
#include "tests/engine/render/GltfFixture.h"

#include <cmath>

namespace engine::test {

// Two triangles in one mesh of two primitives (red with a blue glow, green), on a child node
// turned 90 degrees about glTF's +Y, under a root moved 1 along glTF's +X. The child comes first
// in the file, so the loader must reorder the nodes.
inline GltfFixture TwoPartModel() {
    GltfFixture gltf;
    gltf.Floats({0, 0, 0, 1, 0, 0, 0, 1, 0}, "VEC3");  // accessor 0
    gltf.Floats({0, 0, 1, 1, 0, 1, 0, 1, 1}, "VEC3");  // 1
    gltf.UShorts({0, 1, 2}, "SCALAR");                 // 2
    const float s = std::sqrt(0.5f);
    gltf.doc.update(nlohmann::json::parse(R"({
      "meshes": [ { "primitives": [ { "attributes": { "POSITION": 0 }, "indices": 2, "material": 0 },
                                    { "attributes": { "POSITION": 1 }, "material": 1 } ] } ],
      "materials": [ { "pbrMetallicRoughness": { "baseColorFactor": [1, 0, 0, 1] }, "emissiveFactor": [0, 0, 1] },
                     { "pbrMetallicRoughness": { "baseColorFactor": [0, 1, 0, 1] } } ],
      "nodes": [ { "name": "Part", "mesh": 0, "translation": [0, 2, 0] },
                 { "name": "Root", "translation": [1, 0, 0], "children": [0] } ],
      "scenes": [ { "nodes": [1] } ], "scene": 0 })"));
    gltf.doc["nodes"][0]["rotation"] = {0, s, 0, s};
    return gltf;
}

// A two-joint strip: the lower two vertices follow "Hip", the upper two "Knee" (1 m above it).
// "Walk" bends the knee 90 degrees about glTF's +Z over 1 s (linear); "Idle" lifts the hip 1 m
// at 0.5 s and holds it (step).
inline GltfFixture SkinnedModel() {
    GltfFixture gltf;
    const float s = std::sqrt(0.5f);
    gltf.Floats({0, 0, 0, 1, 0, 0, 0, 2, 0, 1, 2, 0}, "VEC3");                         // accessor 0
    gltf.UShorts({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4");            // 1
    gltf.Floats({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4");             // 2
    gltf.UShorts({0, 1, 2, 1, 3, 2}, "SCALAR");                                        // 3
    gltf.Floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1,                       // 4
                 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1},
                "MAT4");
    gltf.Floats({0, 1}, "SCALAR");                                                     // 5
    gltf.Floats({0, 0, 0, 1, 0, 0, s, s}, "VEC4");                                     // 6
    gltf.Floats({0, 0.5f, 1}, "SCALAR");                                               // 7
    gltf.Floats({0, 0, 0, 0, 1, 0, 0, 1, 0}, "VEC3");                                  // 8
    gltf.doc.update(nlohmann::json::parse(R"({
      "meshes": [ { "primitives": [ { "attributes": { "POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2 }, "indices": 3 } ] } ],
      "nodes": [ { "name": "Body", "mesh": 0, "skin": 0 },
                 { "name": "Hip", "children": [2] },
                 { "name": "Knee", "translation": [0, 1, 0] } ],
      "skins": [ { "joints": [1, 2], "inverseBindMatrices": 4 } ],
      "animations": [
        { "name": "Walk", "channels": [ { "sampler": 0, "target": { "node": 2, "path": "rotation" } } ],
          "samplers": [ { "input": 5, "output": 6, "interpolation": "LINEAR" } ] },
        { "name": "Idle", "channels": [ { "sampler": 0, "target": { "node": 1, "path": "translation" } } ],
          "samplers": [ { "input": 7, "output": 8, "interpolation": "STEP" } ] } ],
      "scenes": [ { "nodes": [0, 1] } ] })"));
    return gltf;
}

}  // namespace engine::test
