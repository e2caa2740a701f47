/*
 * Finds the opaque model parts that stand still and groups those that can be drawn together. Group
 * runs once a frame: it asks Still about each part that qualifies, sums the prints of the still
 * shadow casters, and sorts parts by cell and material state. A group of two or more becomes a
 * batch, whose serial stays the same while its members do. The history and kept maps carry over
 * between frames and drop what the current frame didn't touch.
 */
#include "engine/render/ModelBatcher.h"

#include "engine/render/Model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

int SamplerBits(const ModelSampler& s) {
    // Four flags in the low four bits, so a second sampler fits above them. Two default samplers
    // give 12 each, and 12 | 12 << 4 is 204.
    return (s.nearestMagnified ? 1 : 0) | (s.nearestMinified ? 2 : 0) | (s.mipmapped ? 4 : 0) | (s.blendMipLevels ? 8 : 0);
}

// A well-mixed 64-bit value of `value`: summed over the parts, it stays order-free.
std::uint64_t Mixed(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    return value ^ (value >> 33);
}

// Who the part is and where it stands, mixed into one value.
std::uint64_t Print(const ModelDraw& draw) {
    // Each value is mixed in before the next joins, so the order counts: node 1, primitive 2
    // differs from node 2, primitive 1. Addresses go in, so a print means something only within
    // one run.
    std::uint64_t print = Mixed(reinterpret_cast<std::uintptr_t>(draw.owner)) ^ reinterpret_cast<std::uintptr_t>(draw.model);
    print = Mixed(print ^ (std::uint64_t(std::uint32_t(draw.node)) << 32 | std::uint32_t(draw.primitive)));
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 3; ++row) print = Mixed(print ^ std::bit_cast<std::uint32_t>(draw.meshToWorld[column][row]));
    // The matrix's fourth row was left out: in an affine transform it is always 0, 0, 0, 1.
    return print;
}

}  // namespace

bool ModelBatcher::Still(const ModelDraw& draw) {
    const PartKey key{draw.owner, draw.node, draw.primitive};
    // A part first seen counts as long still: a street loads in place.
    auto [it, added] = history.try_emplace(key, PartHistory{draw.meshToWorld, -kBatchStillFrames, frameNumber});
    PartHistory& part = it->second;
    if (!added && part.meshToWorld != draw.meshToWorld) {
        part.meshToWorld = draw.meshToWorld;
        part.movedFrame = frameNumber;
    }
    part.seenFrame = frameNumber;
    // A part that moved in frame 100 is still again from frame 100 + kBatchStillFrames; one first
    // seen passes at once, as its movedFrame starts that far below zero.
    return frameNumber - part.movedFrame >= kBatchStillFrames;
}

void ModelBatcher::Group(const RenderFrame& frame, const BatchShading& shading) {
    // Must come first: seenFrame is stamped with this number, and the clean-ups below drop entries
    // that carry an older one.
    ++frameNumber;
    batchOf.assign(frame.models.size(), -1);
    stillOf.assign(frame.models.size(), 0);
    stillCastersPrint = 0;
    current.clear();

    std::map<BatchKey, std::vector<int>> groups;
    for (int i = 0; i < frame.opaqueModelCount; ++i) {
        const ModelDraw& draw = frame.models[size_t(i)];
        // Without an owner a part can't be recognised from frame to frame, and one with joints can
        // change shape while its matrix stays put.
        if (!draw.owner || !draw.model || draw.joints) continue;
        const bool still = Still(draw);
        stillOf[size_t(i)] = still;
        // Added before the checks below, so still casters that end up in no batch count too.
        if (still && draw.castShadows) stillCastersPrint += Print(draw);
        // A mirrored part's faces would turn the other way once baked into world space.
        if (!still || glm::determinant(glm::mat3(draw.meshToWorld)) <= 0) continue;
        const ModelPrimitive& primitive = draw.model->meshes[size_t(draw.mesh)].primitives[size_t(draw.primitive)];
        const ModelMaterial* material = primitive.material >= 0 ? &draw.model->materials[size_t(primitive.material)] : nullptr;
        auto imageOf = [&](int image) { return image >= 0 ? draw.model->images[size_t(image)].get() : nullptr; };
        BatchKey key{};
        // Rounded down rather than towards zero, which would merge the cells on either side of the
        // origin into one of double width.
        key.cellX = int(std::floor(draw.boundsCentre.x / kBatchCellSize));
        key.cellZ = int(std::floor(draw.boundsCentre.z / kBatchCellSize));
        if (material) {
            key.baseImage = imageOf(material->baseColorImage);
            key.emissiveImage = imageOf(material->emissiveImage);
            key.samplers = SamplerBits(material->baseColorSampler) | SamplerBits(material->emissiveSampler) << 4;
            key.doubleSided = material->doubleSided;
        }
        key.castShadows = draw.castShadows;
        // With vertex colours off in the shading, parts with and without them can share a batch.
        key.vertexColors = shading.vertexColors && primitive.vertexColors;
        key.vertexShadows = shading.shadows && draw.vertexShadows;
        groups[key].push_back(i);
    }
    // A part missing for a frame is forgotten, and counts as first seen when it returns.
    std::erase_if(history, [&](const auto& entry) { return entry.second.seenFrame != frameNumber; });

    std::vector<Member> members;
    for (auto& [key, indices] : groups) {
        if (indices.size() < 2) continue;
        auto part = [&](int i) {
            const ModelDraw& d = frame.models[size_t(i)];
            return PartKey{d.owner, d.node, d.primitive};
        };
        // The gather's order follows the camera; the batch's must not, or every step would rebuild it.
        std::sort(indices.begin(), indices.end(), [&](int a, int b) { return part(a) < part(b); });
        members.clear();
        for (int i : indices) {
            const ModelDraw& d = frame.models[size_t(i)];
            // Colours are compared along with the matrix, so a tint change also gives the batch a
            // new serial.
            members.push_back({part(i), d.meshToWorld, {d.color.r, d.color.g, d.color.b, d.color.a, d.emissive.x, d.emissive.y, d.emissive.z}});
        }
        Kept& cell = kept[key];
        if (cell.serial == 0 || cell.members != members) {
            cell.serial = nextSerial++;
            cell.members = members;
        }
        cell.seenFrame = frameNumber;

        ModelBatch& batch = current.emplace_back();
        batch.serial = cell.serial;
        batch.members = indices;
        batch.castShadows = key.castShadows;
        Vector3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (int i : indices) {
            const ModelDraw& d = frame.models[size_t(i)];
            low = glm::min(low, d.boundsCentre - Vector3(d.boundsRadius));
            high = glm::max(high, d.boundsCentre + Vector3(d.boundsRadius));
        }
        batch.boundsCentre = (low + high) * 0.5f;
        for (int i : indices) {
            const ModelDraw& d = frame.models[size_t(i)];
            // Reaches round each member's sphere from the box's centre: spheres of radius 1 at x =
            // 0 and x = 10 give centre 5 and radius 5 + 1 = 6.
            batch.boundsRadius = std::max(batch.boundsRadius, Distance(d.boundsCentre, batch.boundsCentre) + d.boundsRadius);
        }
        for (int i : indices) batchOf[size_t(i)] = int(current.size()) - 1;
    }
    // A cell that had no batch this frame loses its entry, and gets a new serial if it comes back.
    std::erase_if(kept, [&](const auto& entry) { return entry.second.seenFrame != frameNumber; });
}

}  // namespace engine
