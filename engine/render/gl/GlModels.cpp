#include "engine/render/gl/GlModels.h"

#include "engine/core/Log.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

#include <GL/glew.h>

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

}  // namespace

GlModels::~GlModels() {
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
            ranges.push_back({int(indices.size()), int(primitive.indices.size()), int(vertices.size())});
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
}

void GlModels::DrawPrimitive(const Model& model, int mesh, int primitive) {
    const Uploaded& entry = Upload(model);
    if (bound != &entry) {
        glBindVertexArray(entry.vertexArray);
        bound = &entry;
    }
    Draw(entry, mesh, primitive);
}

int GlModels::DrawSurfaces(const RenderFrame& frame, int first, int last, const SurfaceProgramFor& programFor, const Frustum& view) {
    int calls = 0;
    bound = nullptr;
    for (int i = first; i < last; ++i) {
        const ModelDraw& draw = frame.models[size_t(i)];
        if (!view.Intersects(draw.boundsCentre, draw.boundsRadius)) continue;
        const Uploaded& entry = Upload(*draw.model);
        const ModelPrimitive& primitive = draw.model->meshes[size_t(draw.mesh)].primitives[size_t(draw.primitive)];
        const ModelMaterial* material = primitive.material >= 0 ? &draw.model->materials[size_t(primitive.material)] : nullptr;
        const int baseImage = material ? material->baseColorImage : -1;
        const int emissiveImage = material ? material->emissiveImage : -1;
        GlProgram& program =
            programFor({.textured = baseImage >= 0, .emissionTexture = emissiveImage >= 0, .skinned = draw.joints != nullptr});
        program.Set("uWorld", draw.meshToWorld);
        program.Set("uNormalMatrix", NormalMatrix(draw.meshToWorld));
        program.Set("uColor", draw.color);
        program.Set("uEmission", draw.emissive);
        if (draw.joints) program.Set("uJoints", draw.joints, draw.jointCount);
        if (baseImage >= 0) glBindTexture(GL_TEXTURE_2D, entry.textures[size_t(baseImage)]);
        if (emissiveImage >= 0) {
            glActiveTexture(GL_TEXTURE2);
            glBindTexture(GL_TEXTURE_2D, entry.textures[size_t(emissiveImage)]);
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
    // The shapes drawn next are culled.
    if (calls > 0) glEnable(GL_CULL_FACE);
    return calls;
}

int GlModels::DrawShadowCasters(const RenderFrame& frame, const glm::mat4& shadowFromWorld, GlProgram& depth,
                                GlProgram& skinnedDepth, const Frustum& sunView) {
    int calls = 0;
    bound = nullptr;
    GlProgram* current = nullptr;
    for (int i = 0; i < frame.opaqueModelCount; ++i) {
        const ModelDraw& draw = frame.models[size_t(i)];
        if (!draw.castShadows || !sunView.Intersects(draw.boundsCentre, draw.boundsRadius)) continue;
        GlProgram& program = draw.joints ? skinnedDepth : depth;
        if (current != &program) {
            program.Use();
            current = &program;
        }
        program.Set("uClipFromMesh", shadowFromWorld * draw.meshToWorld);
        if (draw.joints) program.Set("uJoints", draw.joints, draw.jointCount);
        DrawPrimitive(*draw.model, draw.mesh, draw.primitive);
        ++calls;
    }
    if (current) depth.Use();
    return calls;
}

}  // namespace engine
