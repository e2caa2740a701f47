#pragma once
// The two small models the model tests share.
#include "tests/engine/render/GltfFixture.h"

#include <array>
#include <cmath>
#include <string>

namespace engine::test {

// Two triangles in one mesh of two primitives (red with a blue glow, linear 0.214 green, which
// displays as half green), on a child node
// turned 90 degrees about glTF's +Y, under a root moved 1 along glTF's +X. The child comes first
// in the file, so the loader must reorder the nodes.
inline GltfFixture TwoPartModel() {
    GltfFixture gltf;
    gltf.Floats({0, 0, 0, 1, 0, 0, 0, 1, 0}, "VEC3");  // accessor 0
    gltf.Floats({0, 0, 1, 1, 0, 1, 0, 1, 1}, "VEC3");  // 1
    gltf.UShorts({0, 1, 2}, "SCALAR");                 // 2
    gltf.Floats({0, 0, 1, 0, 0, 1, 0, 0, 1}, "VEC3");  // 3: both triangles face glTF's +Z
    const float s = std::sqrt(0.5f);
    gltf.doc.update(nlohmann::json::parse(R"({
      "meshes": [ { "primitives": [ { "attributes": { "POSITION": 0, "NORMAL": 3 }, "indices": 2, "material": 0 },
                                    { "attributes": { "POSITION": 1, "NORMAL": 3 }, "material": 1 } ] } ],
      "materials": [ { "pbrMetallicRoughness": { "baseColorFactor": [1, 0, 0, 1] }, "emissiveFactor": [0, 0, 1] },
                     { "pbrMetallicRoughness": { "baseColorFactor": [0, 0.214, 0, 1] } } ],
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
    gltf.Floats({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, "VEC3");                         // 9
    gltf.doc.update(nlohmann::json::parse(R"({
      "meshes": [ { "primitives": [ { "attributes": { "POSITION": 0, "NORMAL": 9, "JOINTS_0": 1, "WEIGHTS_0": 2 }, "indices": 3 } ] } ],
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

// A 1 m box whose face toward glTF's -Z (the back, which a camera in front of an unturned object
// sees) shows the embedded image `png` (texture 0 of a white material); the other five faces are
// yellow. The image is embedded through a buffer view, as exporters write it into a GLB.
inline GltfFixture BackTexturedBox(const std::string& png) {
    GltfFixture gltf;
    struct Face {
        std::array<float, 3> normal, u, v;
    };
    // u x v = normal, so corners -u-v, +u-v, +u+v, -u+v turn counter-clockwise seen from outside.
    const Face faces[] = {{{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                          {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    nlohmann::json primitives = nlohmann::json::array();
    for (int part = 0; part < 2; ++part) {
        std::vector<float> positions, normals, uvs;
        std::vector<std::uint16_t> indices;
        for (int f = part == 0 ? 0 : 1; f < (part == 0 ? 1 : 6); ++f) {
            const Face& face = faces[f];
            const std::uint16_t first = std::uint16_t(positions.size() / 3);
            for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
                for (int c = 0; c < 3; ++c) {
                    positions.push_back(0.5f * (face.normal[c] + float(su) * face.u[c] + float(sv) * face.v[c]));
                    normals.push_back(face.normal[c]);
                }
                uvs.push_back(su > 0 ? 1.0f : 0.0f);
                uvs.push_back(sv > 0 ? 0.0f : 1.0f);
            }
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(std::uint16_t(first + i));
        }
        nlohmann::json attributes = {{"POSITION", gltf.Floats(positions, "VEC3")}, {"NORMAL", gltf.Floats(normals, "VEC3")},
                                     {"TEXCOORD_0", gltf.Floats(uvs, "VEC2")}};
        primitives.push_back({{"attributes", attributes}, {"indices", gltf.UShorts(indices, "SCALAR")}, {"material", part}});
    }
    gltf.doc["meshes"] = {{{"primitives", primitives}}};
    gltf.doc["images"] = {{{"bufferView", gltf.Bytes(png)}, {"mimeType", "image/png"}}};
    gltf.doc.update(nlohmann::json::parse(R"({
      "textures": [ { "source": 0 } ],
      "materials": [ { "pbrMetallicRoughness": { "baseColorTexture": { "index": 0 } } },
                     { "pbrMetallicRoughness": { "baseColorFactor": [1, 0.9, 0, 1] } } ],
      "nodes": [ { "name": "Box", "mesh": 0 } ], "scenes": [ { "nodes": [0] } ] })"));
    return gltf;
}

}  // namespace engine::test
