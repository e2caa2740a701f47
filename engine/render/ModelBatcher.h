#pragma once
// Which opaque model parts draw together. A software renderer pays a fixed cost per draw, and
// most of a street is parts that never move and share one palette image: those in one cell of
// the ground, drawn alike (same image, sampler, sides and shadow casting), are merged into one
// buffer in world space, each part's colour and glow in its vertices, and drawn at once. A part
// that moves leaves its batch until it has stood still a while; a part that appears, goes or
// changes colour rebuilds its cell.
// Plain decisions on a RenderFrame; the GL side builds and draws the buffers.
#include "engine/core/Math.h"
#include "engine/render/RenderFrame.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace engine {

struct ModelImage;

// Cells this wide along both ground axes keep culling by fog and view useful per batch.
inline constexpr float kBatchCellSize = 24;
// Frames a part must keep its place before it may join a batch, so a carried or rolling part
// does not rebuild its cell every frame.
inline constexpr int kBatchStillFrames = 30;

struct ModelBatch {
    std::uint64_t serial = 0;  // new whenever its parts change: the GL side rebuilds then
    std::vector<int> members;  // indices into the frame's models, this frame
    Vector3 boundsCentre{0, 0, 0};
    float boundsRadius = 0;
    bool castShadows = true;
};

// What the frame's surface programs tell apart: parts that differ only in what is off draw alike.
struct BatchShading {
    bool shadows = true;       // parts taking the sun's shadows per vertex apart from per pixel
    bool vertexColors = true;  // parts with vertex colours apart from those without
};

class ModelBatcher {
public:
    // Sorts this frame's opaque model parts into batches; once a frame, after the gather.
    void Group(const RenderFrame& frame, const BatchShading& shading);
    const std::vector<ModelBatch>& batches() const { return current; }
    // The batch holding the frame's model `draw`, -1 when it draws alone.
    int BatchOf(int draw) const { return size_t(draw) < batchOf.size() ? batchOf[size_t(draw)] : -1; }
    // Whether the frame's opaque model `draw` has stood still long enough to batch (batched or not).
    bool IsStill(int draw) const { return size_t(draw) < stillOf.size() && stillOf[size_t(draw)]; }
    // Changes whenever a still shadow caster comes, goes or moves: what a kept shadow map of
    // the still casters depends on.
    std::uint64_t stillCasters() const { return stillCastersPrint; }

private:
    struct PartKey {
        const void* owner;
        int node;
        int primitive;
        auto operator<=>(const PartKey&) const = default;
    };
    struct PartHistory {
        glm::mat4 meshToWorld;
        int movedFrame;
        int seenFrame;
    };
    // Everything that must match for parts to share one draw.
    struct BatchKey {
        int cellX, cellZ;
        const ModelImage* baseImage;
        const ModelImage* emissiveImage;
        int samplers;
        bool doubleSided;
        bool castShadows;
        bool vertexColors;
        bool vertexShadows;
        auto operator<=>(const BatchKey&) const = default;
    };
    struct Member {
        PartKey part;
        glm::mat4 meshToWorld;
        std::array<float, 7> tint;  // colour and emission, baked into the vertices
        bool operator==(const Member&) const = default;
    };
    struct Kept {
        std::uint64_t serial;
        std::vector<Member> members;
        int seenFrame;
    };

    // Whether the part stood still long enough, noting where it is now.
    bool Still(const ModelDraw& draw);

    int frameNumber = 0;
    std::uint64_t nextSerial = 1;
    std::map<PartKey, PartHistory> history;
    std::map<BatchKey, Kept> kept;
    std::vector<ModelBatch> current;
    std::vector<int> batchOf;
    std::vector<char> stillOf;
    std::uint64_t stillCastersPrint = 0;
};

}  // namespace engine
