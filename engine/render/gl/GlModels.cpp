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

glm::mat3 NormalMatrix(const glm::mat4& world) { return glm::transpose(glm::inverse(glm::mat3(world))); }

// Culling is the default; a material made for both sides (a sign, a leaf) turns it off.
void SetCulling(bool doubleSided) {
    if (doubleSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
}

const ModelMaterial* MaterialOf(const ModelDraw& draw) {
    const ModelPrimitive& primitive = draw.model->meshes[size_t(draw.mesh)].primitives[size_t(draw.primitive)];
    return primitive.material >= 0 ? &draw.model->materials[size_t(primitive.material)] : nullptr;
}

}  // namespace

GlModels::~GlModels() {
    ReleaseSamplers();
    for (auto& [model, entry] : uploaded) Release(entry);
    for (auto& [image, entry] : textures) glDeleteTextures(1, &entry.texture);
}

void GlModels::Release(Uploaded& entry) {
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    entry = {};
}

unsigned GlModels::TextureOf(const std::shared_ptr<const ModelImage>& image) {
    auto it = textures.find(image.get());
    if (it != textures.end()) {
        if (it->second.image.lock() == image) return it->second.texture;
        // A new image where a dead one lived.
        glDeleteTextures(1, &it->second.texture);
        textures.erase(it);
    }
    std::optional<RgbaImage> pixels = DecodeImage(image->encoded);
    if (!pixels) Log::Error("A model's {}x{} image cannot be decoded; it draws white", image->width, image->height);
    static const std::uint8_t white[4] = {255, 255, 255, 255};
    const unsigned texture = pixels ? GlTextures::Upload(pixels->width, pixels->height, pixels->rgba.data(), true)
                                    : GlTextures::Upload(1, 1, white, false);
    textures[image.get()] = {image, texture};
    return texture;
}

void GlModels::ReleaseSamplers() {
    for (auto& [key, sampler] : samplers) glDeleteSamplers(1, &sampler);
    samplers.clear();
}

void GlModels::SetFiltering(float samples, bool blend) {
    if (samples == anisotropy && blend == blendMipLevels) return;
    anisotropy = samples;
    blendMipLevels = blend;
    ReleaseSamplers();
}

unsigned GlModels::SamplerFor(const ModelSampler& wanted) {
    const bool blend = wanted.mipmapped && wanted.blendMipLevels && blendMipLevels;
    const int key = (wanted.nearestMagnified ? 1 : 0) | (wanted.nearestMinified ? 2 : 0) | (wanted.mipmapped ? 4 : 0) | (blend ? 8 : 0);
    if (auto it = samplers.find(key); it != samplers.end()) return it->second;
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    GLint minFilter = wanted.nearestMinified ? GL_NEAREST : GL_LINEAR;
    if (wanted.mipmapped) {
        minFilter = wanted.nearestMinified ? (blend ? GL_NEAREST_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                                           : (blend ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    }
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, wanted.nearestMagnified ? GL_NEAREST : GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (wanted.mipmapped && (GLEW_EXT_texture_filter_anisotropic || GLEW_ARB_texture_filter_anisotropic)) {
        float most = 1;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::clamp(anisotropy, 1.0f, most));
    }
    samplers[key] = sampler;
    return sampler;
}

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
    for (auto it = textures.begin(); it != textures.end();) {
        if (!it->second.image.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = textures.erase(it);
    }
}

GlModels::Uploaded& GlModels::Upload(const Model& model) {
    auto it = uploaded.find(&model);
    if (it != uploaded.end()) {
        if (it->second.source.get() == &model) return it->second;
        // A new model where a dead one lived.
        if (bound == &it->second) bound = nullptr;
        Release(it->second);
    }
    Uploaded& entry = uploaded[&model];
    entry.source = const_cast<Model*>(&model);

    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const ModelMesh& mesh : model.meshes) {
        auto& ranges = entry.ranges.emplace_back();
        for (const ModelPrimitive& primitive : mesh.primitives) {
            ranges.push_back({int(indices.size()), int(primitive.indices.size()), int(vertices.size()), int(primitive.vertices.size())});
            vertices.insert(vertices.end(), primitive.vertices.begin(), primitive.vertices.end());
            indices.insert(indices.end(), primitive.indices.begin(), primitive.indices.end());
        }
    }
    glGenVertexArrays(1, &entry.vertexArray);
    glBindVertexArray(entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(ModelVertex)), vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &entry.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
    auto attribute = [](GLuint location, int components, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(ModelVertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(ModelVertex, position));
    attribute(1, 3, offsetof(ModelVertex, normal));
    attribute(2, 3, offsetof(ModelVertex, smoothNormal));
    attribute(3, 2, offsetof(ModelVertex, uv));
    glEnableVertexAttribArray(4);
    glVertexAttribIPointer(4, 4, GL_UNSIGNED_SHORT, sizeof(ModelVertex), reinterpret_cast<void*>(offsetof(ModelVertex, joints)));
    attribute(5, 4, offsetof(ModelVertex, weights));
    glBindVertexArray(0);
    bound = nullptr;

    for (const auto& image : model.images) entry.textures.push_back(TextureOf(image));
    return entry;
}

void GlModels::Draw(const Uploaded& entry, int mesh, int primitive) {
    const Range& range = entry.ranges[size_t(mesh)][size_t(primitive)];
    glDrawElementsBaseVertex(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                             reinterpret_cast<void*>(size_t(range.firstIndex) * sizeof(std::uint32_t)), range.baseVertex);
    submittedGeometry.Add(range.indexCount, range.vertexCount);
}

void GlModels::DrawPrimitive(const Model& model, int mesh, int primitive) {
    const Uploaded& entry = Upload(model);
    if (bound != &entry) {
        glBindVertexArray(entry.vertexArray);
        bound = &entry;
    }
    Draw(entry, mesh, primitive);
}

int GlModels::DrawSurfaces(const RenderFrame& frame, int first, int last, const SurfaceProgramFor& programFor, const Frustum& view,
                           const DrawCulling& culling) {
    int calls = 0;
    bound = nullptr;
    for (int i = first; i < last; ++i) {
        const ModelDraw& draw = frame.models[size_t(i)];
        if (!culling.Keeps(draw.boundsCentre, draw.boundsRadius) || !view.Intersects(draw.boundsCentre, draw.boundsRadius)) continue;
        const Uploaded& entry = Upload(*draw.model);
        const ModelMaterial* material = MaterialOf(draw);
        const int baseImage = material ? material->baseColorImage : -1;
        const int emissiveImage = material ? material->emissiveImage : -1;
        GlProgram& program =
            programFor({.textured = baseImage >= 0, .emissionTexture = emissiveImage >= 0, .skinned = draw.joints != nullptr});
        program.Set("uWorld", draw.meshToWorld);
        program.Set("uNormalMatrix", NormalMatrix(draw.meshToWorld));
        program.Set("uColor", draw.color);
        program.Set("uEmission", draw.emissive);
        if (draw.joints) program.Set("uJoints", draw.joints, draw.jointCount);
        if (baseImage >= 0) {
            glBindTexture(GL_TEXTURE_2D, entry.textures[size_t(baseImage)]);
            glBindSampler(0, SamplerFor(material->baseColorSampler));
        }
        if (emissiveImage >= 0) {
            glActiveTexture(GL_TEXTURE2);
            glBindTexture(GL_TEXTURE_2D, entry.textures[size_t(emissiveImage)]);
            glBindSampler(2, SamplerFor(material->emissiveSampler));
            glActiveTexture(GL_TEXTURE0);
        }
        SetCulling(material && material->doubleSided);
        if (bound != &entry) {
            glBindVertexArray(entry.vertexArray);
            bound = &entry;
        }
        Draw(entry, draw.mesh, draw.primitive);
        ++calls;
    }
    // The shapes drawn next are culled, and sample by their textures' own settings.
    if (calls > 0) glEnable(GL_CULL_FACE);
    glBindSampler(0, 0);
    glBindSampler(2, 0);
    return calls;
}

int GlModels::DrawShadowCasters(const RenderFrame& frame, const glm::mat4& shadowFromWorld, GlProgram& depth,
                                GlProgram& skinnedDepth, const Frustum& sunView, const DrawCulling& casters) {
    int calls = 0;
    bound = nullptr;
    GlProgram* current = nullptr;
    for (int i = 0; i < frame.opaqueModelCount; ++i) {
        const ModelDraw& draw = frame.models[size_t(i)];
        if (!draw.castShadows || !casters.Keeps(draw.boundsCentre, draw.boundsRadius) || !sunView.Intersects(draw.boundsCentre, draw.boundsRadius))
            continue;
        GlProgram& program = draw.joints ? skinnedDepth : depth;
        if (current != &program) {
            program.Use();
            current = &program;
        }
        program.Set("uClipFromMesh", shadowFromWorld * draw.meshToWorld);
        if (draw.joints) program.Set("uJoints", draw.joints, draw.jointCount);
        // Faces turned from the sun cast nothing the sunlit ones do not: half the map's fill.
        SetCulling((MaterialOf(draw) && MaterialOf(draw)->doubleSided));
        DrawPrimitive(*draw.model, draw.mesh, draw.primitive);
        ++calls;
    }
    if (current) depth.Use();
    glDisable(GL_CULL_FACE);
    return calls;
}

}  // namespace engine
