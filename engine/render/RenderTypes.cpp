/*
 * Ties the render types to the names used in data. Each Reflect call pairs a name with a member
 * pointer, so the string is what scene files depend on: a member can be renamed freely, but
 * changing its string cuts off the files that use it. RegisterRenderTypes does all of this in one
 * call, and also gives Resources the loader for model files and Validator the rule that tries each
 * of them.
 */
#include "engine/render/RenderTypes.h"

#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"
#include "engine/data/Validator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

// Models are read when first referenced; one nothing refers to is read here, and a broken one a
// reference already reported (naming its object and field) is not reported again.
void AddModelRule() {
    Validator::AddRule("models load", [](ValidationContext& context) {
        const std::filesystem::path resources = context.assetsDir() / "resources";
        for (const std::filesystem::path& file : context.ResourceFiles(kModelExtensions)) {
            // Turns a file into the key references use: relative to the resources folder, with
            // forward slashes and no extension, so a model file "crate" in "props" becomes
            // "props/crate". Two files that differ only in their extension therefore share one
            // key.
            std::filesystem::path path = file.lexically_relative(resources);
            path.replace_extension();
            std::string whyNot;
            // Find has to run first, since it fills whyNot when it fails. That text is then what
            // Reported looks up, so a failure is recognised as already known only while both
            // places word it the same way.
            if (!Resources::Find<Model>(path.generic_string(), whyNot) && !context.Reported(whyNot))
                context.Error("", "", "", whyNot);  // whyNot names the file
        }
    });
}

}  // namespace

void RegisterRenderTypes() {
    // A new MeshKind needs a line here before data can name it.
    ReflectEnum<MeshKind>("MeshKind", {{"Box", MeshKind::Box},
                                       {"Sphere", MeshKind::Sphere},
                                       {"Capsule", MeshKind::Capsule},
                                       {"Cylinder", MeshKind::Cylinder},
                                       {"Plane", MeshKind::Plane},
                                       {"Quad", MeshKind::Quad}});
    Reflect<Material>("Material")
        .Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("emissionColor", &Material::emissionColor)
        .Field("emissionStrength", &Material::emissionStrength)
        .Field("floats", &Material::floats);
    Reflect<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("size", &MeshRenderer::size)
        .Field("material", &MeshRenderer::material)
        .Field("color", &MeshRenderer::color)
        .Field("castShadows", &MeshRenderer::castShadows);
    // The extension list is the one AddModelRule searches with, so a format added to it is both
    // loaded and checked. The loader passes its reason for failing out through whyNot, which ends
    // up in the validator's message.
    Resources::RegisterFileKind<Model>({std::begin(kModelExtensions), std::end(kModelExtensions)},
                                       [](const std::filesystem::path& file, std::string& whyNot) {
        return ModelLoader::Load(file, whyNot);
    });
    AddModelRule();
    Reflect<ModelRenderer>("ModelRenderer")
        .Field("model", &ModelRenderer::model)
        .Field("color", &ModelRenderer::color)
        .Field("castShadows", &ModelRenderer::castShadows);
    Reflect<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearColor", &Camera::clearColor);
    Reflect<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadows", &Light::shadows);
    Reflect<RenderSettings>("RenderSettings")
        .Field("ambientColor", &RenderSettings::ambientColor)
        .Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStartDistance", &RenderSettings::fogStartDistance)
        .Field("fogEndDistance", &RenderSettings::fogEndDistance)
        .Field("sky", &RenderSettings::sky)
        .Field("skyTopColor", &RenderSettings::skyTopColor)
        .Field("skyHorizonColor", &RenderSettings::skyHorizonColor)
        .Field("cloudCover", &RenderSettings::cloudCover)
        .Field("exposure", &RenderSettings::exposure);
    Reflect<Outline>("Outline")
        .Field("outlineColor", &Outline::outlineColor)
        .Field("outlineWidth", &Outline::outlineWidth);
}

}  // namespace engine
