#pragma once
// What one frame draws, gathered from the enabled cameras, lights, renderers (shapes and
// models), outlines and particle bursts.
// Plain data: the GL renderer draws it; tests read it without a window.
#include "engine/core/Math.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace engine {

class Material;
class Model;

struct DrawItem {
    MeshKind mesh = MeshKind::Box;
    glm::mat4 meshToWorld{1};
    const Material* material = nullptr;  // never null: renderers without one use DefaultMaterial()
    Color color;                         // the material's colour times the renderer's
    Vector3 emission{0, 0, 0};           // the material's
    bool castShadows = true;
    Vector3 boundsCentre{0, 0, 0};  // a world-space sphere holding the whole part
    float boundsRadius = 0;
    float cameraDistance = 0;  // orders see-through items back to front
};

// One primitive of a model, placed in the world. Skinned ones blend `jointCount` joint matrices
// (model space; they point into the ModelRenderer's pose, valid until the next gather) under
// `meshToWorld`, the object's own matrix.
struct ModelDraw {
    const Model* model = nullptr;
    // Who draws it and from which node: tells one part from another across frames (never followed).
    const void* owner = nullptr;
    int node = 0;
    int mesh = 0;
    int primitive = 0;
    glm::mat4 meshToWorld{1};
    Color color;      // the material's base colour times the renderer's
    Vector3 emissive{0, 0, 0};
    const glm::mat4* joints = nullptr;
    int jointCount = 0;
    bool castShadows = true;
    Vector3 boundsCentre{0, 0, 0};
    float boundsRadius = 0;
    float cameraDistance = 0;
};

// One part of an outlined object: its shell is drawn with the outline's colour and width.
struct OutlineDraw {
    MeshKind mesh = MeshKind::Box;
    const Model* model = nullptr;  // set: the model's primitive (`modelMesh`, `primitive`) instead of `mesh`
    int modelMesh = 0;
    int primitive = 0;
    glm::mat4 meshToWorld{1};
    Color color;
    float width = 0;        // pixels at 720 lines
    int outlineIndex = 0;   // parts of one outline share an index, so their silhouettes merge
};

// One particle of a burst: a camera-facing dot.
struct ParticleDraw {
    Vector3 position{0, 0, 0};
    float size = 0;  // metres across
    Color color;
};

struct RenderFrame {
    bool hasCamera = false;
    glm::mat4 cameraFromWorld{1};
    Vector3 cameraPosition{0, 0, 0};
    Vector3 cameraForward{0, 0, 1};
    CameraLens lens;
    Color clearColor{0, 0, 0, 1};
    // The whole picture times this: a full-screen veil of the UI folded in (see ScreenDims); 0 draws black.
    float brightness = 1;
    float exposure = 1;  // the scene's (RenderSettings)

    bool hasLight = false;
    Vector3 lightDirection{0, -1, 0};  // the way the light travels
    Vector3 lightColor{0, 0, 0};       // colour times intensity
    bool lightShadows = false;

    Vector3 ambient{0, 0, 0};
    bool fog = false;
    Color fogColor;
    float fogStart = 0;
    float fogEnd = 0;
    bool sky = false;
    Color skyTop;
    Color skyHorizon;
    float cloudCover = 0;

    // Opaque items first, front to back by their far side (so large flat parts such as the
    // ground, which lie under the rest, come after what stands on them), then see-through ones
    // back to front.
    std::vector<DrawItem> items;
    int opaqueCount = 0;
    // The same for model primitives: opaque nearest first, then see-through back to front.
    std::vector<ModelDraw> models;
    int opaqueModelCount = 0;
    std::vector<OutlineDraw> outlines;
    std::vector<ParticleDraw> particles;
};

// The grey every renderer without a material draws with.
const Material& DefaultMaterial();

// Refills `frame` from the enabled components; keeps its storage so steady frames do not allocate.
void GatherRenderFrame(RenderFrame& frame);

}  // namespace engine
