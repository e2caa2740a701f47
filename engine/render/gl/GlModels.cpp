/*
 * Draws model primitives with OpenGL, creating what they need on first use: buffers per model,
 * merged buffers per batch serial, textures per image and samplers per filter choice. Group has to
 * run before a frame's passes, since both passes ask the batcher by draw index which batch a draw
 * belongs to. Each pass then culls, picks a program, and draws either the whole batch once or the
 * single primitive. The bound pointer spares repeated vertex array binds; it is cleared when a
 * pass begins, when buffers are filled and when entries are freed.
 */
#include "engine/render/gl/GlModels.h"

#include "engine/core/Log.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace engine {
namespace {

// The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2 takes
// the normal (1, 1, 0) to (0.5, 1, 0). The result is not unit length, and the matrix must have an
// inverse.
glm::mat3 NormalMatrix(const glm::mat4& world) { return glm::transpose(glm::inverse(glm::mat3(world))); }

// Culling is the default; a material made for both sides (a sign, a leaf) turns it off.
void SetCulling(bool doubleSided) {
    if (doubleSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
}

// The attributes every surface vertex has, at the locations the surface program reads.
template <typename Vertex>
void SurfaceAttributes() {
    FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    FloatAttribute(2, 3, sizeof(Vertex), offsetof(Vertex, smoothNormal));
    FloatAttribute(3, 2, sizeof(Vertex), offsetof(Vertex, uv));
}

// Null when the primitive names no material (a negative index). The pointer leads into the model's
// own list, so it must not outlive the model.
const ModelMaterial* MaterialOf(const ModelDraw& draw) {
    const ModelPrimitive& primitive = draw.model->meshes[size_t(draw.mesh)].primitives[size_t(draw.primitive)];
    return primitive.material >= 0 ? &draw.model->materials[size_t(primitive.material)] : nullptr;
}

}  // namespace

// Needs the GL context still current. The texture names listed in the uploaded entries are not
// deleted with them, because the textures map owns those and deletes each once.
GlModels::~GlModels() {
    ReleaseSamplers();
    for (auto& [model, entry] : uploaded) Release(entry);
    for (auto& [serial, entry] : baked) DeleteIndexed(entry.buffers);
    for (auto& [image, entry] : textures) glDeleteTextures(1, &entry.texture);
}

// Resetting the entry drops its texture names without deleting them: other models may share the
// same images.
void GlModels::Release(Uploaded& entry) {
    DeleteIndexed(entry.buffers);
    entry = {};
}

unsigned GlModels::TextureOf(const std::shared_ptr<const ModelImage>& image) {
    // The key is an address, and a freed image's address can be handed out again. A hit therefore
    // counts only while the stored weak pointer still locks to this very image.
    auto it = textures.find(image.get());
    if (it != textures.end()) {
        if (it->second.image.lock() == image) return it->second.texture;
        // A new image where a dead one lived.
        glDeleteTextures(1, &it->second.texture);
        textures.erase(it);
    }
    // A failed decode still ends in a cached texture, so the error is logged when the entry is
    // made and not on each later lookup.
    std::optional<RgbaImage> pixels = DecodeImage(image->encoded);
    if (!pixels) Log::Error("A model's {}x{} image cannot be decoded; it draws white", image->width, image->height);
    static const std::uint8_t white[4] = {255, 255, 255, 255};
    const unsigned texture = pixels ? GlTextures::Upload(pixels->width, pixels->height, pixels->rgba.data(), true)
                                    : GlTextures::Upload(1, 1, white, false);
    // Only a weak pointer is kept, so the cache does not hold the image alive; ForgetDead deletes
    // the texture once the image has gone.
    textures[image.get()] = {image, texture};
    return texture;
}

void GlModels::ReleaseSamplers() {
    for (auto& [key, sampler] : samplers) glDeleteSamplers(1, &sampler);
    samplers.clear();
}

void GlModels::SetFiltering(float samples, bool blend) {
    // The renderer calls this for each frame it draws, so unchanged settings must not throw the
    // samplers away. A changed anisotropy has to, because it is not part of the sampler key and
    // old samplers would go on being found.
    if (samples == anisotropy && blend == blendMipLevels) return;
    anisotropy = samples;
    blendMipLevels = blend;
    ReleaseSamplers();
}

unsigned GlModels::SamplerFor(const ModelSampler& wanted) {
    // Blending between mip levels takes three yeses: the image is mipmapped, the model's sampler
    // asks for it and the quality level allows it.
    const bool blend = wanted.mipmapped && wanted.blendMipLevels && blendMipLevels;
    // Four choices packed as bits. Linear magnified, nearest minified, mipmapped and blended gives
    // 0 + 2 + 4 + 8 = 14; the same without blending gives 6. The blend bit is the combined answer
    // from above, so samplers that end up alike share one object.
    const int key = (wanted.nearestMagnified ? 1 : 0) | (wanted.nearestMinified ? 2 : 0) | (wanted.mipmapped ? 4 : 0) | (blend ? 8 : 0);
    if (auto it = samplers.find(key); it != samplers.end()) return it->second;
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    GLint minFilter = wanted.nearestMinified ? GL_NEAREST : GL_LINEAR;
    // GL's minifying filter names two choices at once, the one within a level and the one between
    // levels. The plain GL_NEAREST and GL_LINEAR read the base level alone, so they serve only
    // samplers without mipmaps.
    if (wanted.mipmapped) {
        minFilter = wanted.nearestMinified ? (blend ? GL_NEAREST_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                                           : (blend ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    }
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, wanted.nearestMagnified ? GL_NEAREST : GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (wanted.mipmapped && (GLEW_EXT_texture_filter_anisotropic || GLEW_ARB_texture_filter_anisotropic)) {
        // Starts at 1 so the clamp has a valid range whatever the query does. Asking for 16 where
        // the driver allows 8 gives 8, and asking for 0 gives 1, the least GL accepts.
        float most = 1;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::clamp(anisotropy, 1.0f, most));
    }
    samplers[key] = sampler;
    return sampler;
}

// Clears the bound pointer first: it may point into an entry about to be erased, and a later entry
// at the same address would then pass for already bound.
void GlModels::ForgetDead() {
    bound = nullptr;
    for (auto it = uploaded.begin(); it != uploaded.end();) {
        if (it->second.source) {
            ++it;
            continue;
        }
        Release(it->second);
        it = uploaded.erase(it);
    }
    // Textures follow the life of their image, not of a model. One shared by a dead and a living
    // model stays, because the living model's list still holds the image.
    for (auto it = textures.begin(); it != textures.end();) {
        if (!it->second.image.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = textures.erase(it);
    }
}

// The attribute calls write into whichever vertex array and vertex buffer are bound, so this
// counts on UploadIndexed leaving the new ones bound.
GlIndexedBuffers GlModels::Fill(const std::vector<ModelVertex>& vertices, const std::vector<std::uint32_t>& indices) {
    GlIndexedBuffers buffers = UploadIndexed(vertices.data(), vertices.size() * sizeof(ModelVertex), indices);
    SurfaceAttributes<ModelVertex>();
    glEnableVertexAttribArray(4);
    // The integer form of the call hands the shader whole joint numbers; the float form would
    // convert them.
    glVertexAttribIPointer(4, 4, GL_UNSIGNED_SHORT, sizeof(ModelVertex), reinterpret_cast<void*>(offsetof(ModelVertex, joints)));
    FloatAttribute(5, 4, sizeof(ModelVertex), offsetof(ModelVertex, weights));
    // Unbinding keeps later buffer calls from changing this vertex array. It is also why Bake and
    // Upload clear the bound pointer after filling.
    glBindVertexArray(0);
    return buffers;
}

// A baked vertex carries no joints or weights, so locations 4 and 5 stay disabled in this vertex
// array.
GlIndexedBuffers GlModels::Fill(const std::vector<BakedVertex>& vertices, const std::vector<std::uint32_t>& indices) {
    GlIndexedBuffers buffers = UploadIndexed(vertices.data(), vertices.size() * sizeof(BakedVertex), indices);
    SurfaceAttributes<BakedVertex>();
    FloatAttribute(6, 4, sizeof(BakedVertex), offsetof(BakedVertex, color));
    FloatAttribute(7, 3, sizeof(BakedVertex), offsetof(BakedVertex, emission));
    glBindVertexArray(0);
    return buffers;
}

void GlModels::Group(const RenderFrame& frame) {
    batcher.Group(frame);
    for (auto it = baked.begin(); it != baked.end();) {
        const auto& batches = batcher.batches();
        // A batch whose serial is still listed keeps its buffers untouched; one whose serial has
        // gone loses them here.
        if (std::any_of(batches.begin(), batches.end(), [&](const ModelBatch& b) { return b.serial == it->first; })) {
            ++it;
            continue;
        }
        // Must come before the erase, which ends the life of the entry pointed to.
        if (bound == &it->second) bound = nullptr;
        DeleteIndexed(it->second.buffers);
        it = baked.erase(it);
    }
}

// Merges a batch's members into one pair of buffers in world space. This happens once per serial:
// later calls return the stored entry without looking at the members, so a change to a member's
// place, shape or colour shows only under a new serial.
const GlModels::Baked& GlModels::Bake(const RenderFrame& frame, const ModelBatch& batch) {
    auto [it, added] = baked.try_emplace(batch.serial);
    Baked& entry = it->second;
    if (!added) return entry;
    std::vector<BakedVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int member : batch.members) {
        const ModelDraw& draw = frame.models[size_t(member)];
        const ModelPrimitive& primitive = draw.model->meshes[size_t(draw.mesh)].primitives[size_t(draw.primitive)];
        // One matrix per member, as each has its own placement. The normals are normalized after
        // it because scale changes their length.
        const glm::mat3 normalMatrix = NormalMatrix(draw.meshToWorld);
        const auto first = std::uint32_t(vertices.size());
        for (const ModelVertex& vertex : primitive.vertices)
            vertices.push_back({Vector3(draw.meshToWorld * Vector4(vertex.position, 1)), glm::normalize(normalMatrix * vertex.normal),
                                glm::normalize(normalMatrix * vertex.smoothNormal), vertex.uv, draw.color, draw.emissive});
        // Indices count from the member's own first vertex, so they are shifted by what is already
        // in the list: after a member of 24 vertices, the next one's index 0 becomes 24.
        for (std::uint32_t index : primitive.indices) indices.push_back(first + index);
    }
    entry.buffers = Fill(vertices, indices);
    entry.indexCount = int(indices.size());
    entry.vertexCount = int(vertices.size());
    bound = nullptr;
    return entry;
}

// Returns the model's entry, filling it on the first call. The map is keyed by address, so a hit
// counts only if the entry's source still is this model; otherwise the entry is emptied and filled
// anew in place.
GlModels::Uploaded& GlModels::Upload(const Model& model) {
    auto it = uploaded.find(&model);
    if (it != uploaded.end()) {
        if (it->second.source.get() == &model) return it->second;
        // A new model where a dead one lived.
        if (bound == &it->second) bound = nullptr;
        Release(it->second);
    }
    // References into an unordered_map survive later insertions, which is what lets the bound
    // pointer hold an entry's address until that entry is erased.
    Uploaded& entry = uploaded[&model];
    entry.source = const_cast<Model*>(&model);

    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const ModelMesh& mesh : model.meshes) {
        auto& ranges = entry.ranges.emplace_back();
        for (const ModelPrimitive& primitive : mesh.primitives) {
            // First index, index count, first vertex, vertex count. If the first primitive has 36
            // indices and 24 vertices, the second one's range starts at index 36 and vertex 24.
            ranges.push_back({int(indices.size()), int(primitive.indices.size()), int(vertices.size()), int(primitive.vertices.size())});
            // The range and the indices both take the present vertex count as the primitive's
            // first vertex, so the vertices may be appended only after them.
            AppendRangeIndices(indices, primitive.indices, int(vertices.size()));
            vertices.insert(vertices.end(), primitive.vertices.begin(), primitive.vertices.end());
        }
    }
    entry.buffers = Fill(vertices, indices);
    bound = nullptr;

    // Pushed in the order of the model's images, so a material's image number indexes this list
    // directly.
    for (const auto& image : model.images) entry.textures.push_back(TextureOf(image));
    return entry;
}

// Expects the entry's vertex array to be bound already, and counts what it submits.
void GlModels::Draw(const Uploaded& entry, int mesh, int primitive) {
    const GlIndexRange& range = entry.ranges[size_t(mesh)][size_t(primitive)];
    DrawIndexRange(range);
    submittedGeometry.Add(range.indexCount, range.vertexCount);
}

void GlModels::DrawPrimitive(const Model& model, int mesh, int primitive) {
    // Comes before the comparison below because an upload leaves no vertex array bound and clears
    // the pointer.
    const Uploaded& entry = Upload(model);
    if (bound != &entry) {
        glBindVertexArray(entry.buffers.vertexArray);
        bound = &entry;
    }
    Draw(entry, mesh, primitive);
}

// Prepares program, colours, textures and culling for one draw. For a batch the draw is its first
// member met in the pass, whose material then stands for the whole batch. The model is uploaded
// even then, because its entry holds the texture names.
GlProgram& GlModels::UseMaterial(const ModelDraw& draw, const SurfaceProgramFor& programFor, bool batch) {
    const Uploaded& entry = Upload(*draw.model);
    const ModelMaterial* material = MaterialOf(draw);
    const int baseImage = material ? material->baseColorImage : -1;
    const int emissiveImage = material ? material->emissiveImage : -1;
    // The callback must return the program in use, since the uniforms set below go to whichever
    // program is current.
    GlProgram& program = programFor(
        {.textured = baseImage >= 0, .emissionTexture = emissiveImage >= 0, .skinned = draw.joints != nullptr, .vertexTint = batch});
    if (!batch) {
        program.Set("uColor", draw.color);
        program.Set("uEmission", draw.emissive);
    }
    if (baseImage >= 0) {
        glBindTexture(GL_TEXTURE_2D, entry.textures[size_t(baseImage)]);
        glBindSampler(0, SamplerFor(material->baseColorSampler));
    }
    if (emissiveImage >= 0) {
        // Emission sits on unit 2, as unit 1 holds the renderer's shadow map. Unit 0 is made
        // active again because the other texture binds expect it.
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, entry.textures[size_t(emissiveImage)]);
        glBindSampler(2, SamplerFor(material->emissiveSampler));
        glActiveTexture(GL_TEXTURE0);
    }
    SetCulling(material && material->doubleSided);
    return program;
}

int GlModels::DrawSurfaces(const RenderFrame& frame, int first, int last, const SurfaceProgramFor& programFor, const Frustum& view,
                           const DrawCulling& culling) {
    int calls = 0;
    bound = nullptr;
    // One flag per batch, reset for every pass, so a batch is drawn at most once in a pass however
    // many of its members come by.
    batchDrawn.assign(batcher.batches().size(), 0);
    for (int i = first; i < last; ++i) {
        const ModelDraw& draw = frame.models[size_t(i)];
        // A batch goes where its nearest part would, keeping the opaque ones roughly front to back.
        if (const int b = batcher.BatchOf(i); b >= 0) {
            if (batchDrawn[size_t(b)]) continue;
            // Set before the culling test, so a batch that is out of view is not tested again for
            // each further member.
            batchDrawn[size_t(b)] = 1;
            const ModelBatch& batch = batcher.batches()[size_t(b)];
            if (!culling.Keeps(batch.boundsCentre, batch.boundsRadius) || !view.Intersects(batch.boundsCentre, batch.boundsRadius)) continue;
            GlProgram& program = UseMaterial(draw, programFor, true);
            // Baked vertices are in world space already; a member's own matrix would move them
            // twice.
            program.Set("uWorld", glm::mat4(1));
            program.Set("uNormalMatrix", glm::mat3(1));
            DrawBaked(Bake(frame, batch));
            ++calls;
            continue;
        }
        if (!culling.Keeps(draw.boundsCentre, draw.boundsRadius) || !view.Intersects(draw.boundsCentre, draw.boundsRadius)) continue;
        GlProgram& program = UseMaterial(draw, programFor, false);
        program.Set("uWorld", draw.meshToWorld);
        program.Set("uNormalMatrix", NormalMatrix(draw.meshToWorld));
        if (draw.joints) program.Set("uJoints", draw.joints, draw.jointCount);
        DrawPrimitive(*draw.model, draw.mesh, draw.primitive);
        ++calls;
    }
    // The shapes drawn next are culled, and sample by their textures' own settings.
    if (calls > 0) glEnable(GL_CULL_FACE);
    glBindSampler(0, 0);
    glBindSampler(2, 0);
    return calls;
}

void GlModels::DrawBaked(const Baked& entry) {
    if (bound != &entry) {
        glBindVertexArray(entry.buffers.vertexArray);
        bound = &entry;
    }
    // A batch is drawn whole, so no range is needed. The null is an offset of zero into the index
    // buffer that belongs to the vertex array.
    glDrawElements(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr);
    submittedGeometry.Add(entry.indexCount, entry.vertexCount);
}

// Draws either the casters that stand still or the rest, by the batcher's judgement, and looks
// only at the opaque draws at the front of the list. A batch is tested and reported by its own
// bounding sphere, a single draw by its own.
int GlModels::DrawShadowCasters(const RenderFrame& frame, const glm::mat4& shadowFromWorld, GlProgram& depth,
                                GlProgram& skinnedDepth, const Frustum& sunView, const DrawCulling& casters, bool still,
                                const DrawnAt& drawnAt) {
    int calls = 0;
    bound = nullptr;
    batchDrawn.assign(batcher.batches().size(), 0);
    GlProgram* current = nullptr;
    for (int i = 0; i < frame.opaqueModelCount; ++i) {
        const ModelDraw& draw = frame.models[size_t(i)];
        if (!draw.castShadows || batcher.IsStill(i) != still) continue;
        const int b = batcher.BatchOf(i);
        const ModelBatch* batch = b >= 0 ? &batcher.batches()[size_t(b)] : nullptr;
        if (batch) {
            if (batchDrawn[size_t(b)]) continue;
            batchDrawn[size_t(b)] = 1;
        }
        const Vector3 centre = batch ? batch->boundsCentre : draw.boundsCentre;
        const float radius = batch ? batch->boundsRadius : draw.boundsRadius;
        if (!casters.Keeps(centre, radius) || !sunView.Intersects(centre, radius)) continue;
        GlProgram& program = draw.joints ? skinnedDepth : depth;
        // Switches program only when the kind of caster changes, as plain and skinned ones can
        // follow each other in any order.
        if (current != &program) {
            program.Use();
            current = &program;
        }
        // A batch's vertices need only the step from world to shadow space. A single primitive
        // goes from its mesh to the world first.
        program.Set("uClipFromMesh", batch ? shadowFromWorld : shadowFromWorld * draw.meshToWorld);
        if (draw.joints) program.Set("uJoints", draw.joints, draw.jointCount);
        // Faces turned from the sun cast nothing the sunlit ones do not: half the map's fill.
        SetCulling((MaterialOf(draw) && MaterialOf(draw)->doubleSided));
        if (batch) DrawBaked(Bake(frame, *batch));
        else DrawPrimitive(*draw.model, draw.mesh, draw.primitive);
        drawnAt(centre, radius);
        ++calls;
    }
    // Leaves the plain depth program in use even when the last caster was skinned.
    if (current) depth.Use();
    glDisable(GL_CULL_FACE);
    return calls;
}

}  // namespace engine
