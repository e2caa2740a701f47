#include "engine/app/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"
#include "engine/data/Sprite.h"
#include "engine/data/Validator.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RgbaImage.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UITypes.h"

#include <memory>

namespace engine {
namespace {

void RegisterCoreTypes() {
    Reflect<Transform>("Transform");
    Reflect<SceneObject>("SceneObject").Method("SetActive", &SceneObject::SetActive);
    Resources::RegisterFileKind<Sprite>({std::begin(kSpriteExtensions), std::end(kSpriteExtensions)},
                                        [](const std::filesystem::path& file) {
        auto sprite = std::make_shared<Sprite>();
        sprite->file = file;
        return sprite;
    });
}

// A sprite is only found by the data; the renderer decodes it, so a broken one would show late.
void AddSpriteRule() {
    Validator::AddRule("sprites decode", [](ValidationContext& context) {
        for (const std::filesystem::path& file : context.SpriteFiles()) LoadImage(file);
    });
}

}  // namespace

void RegisterEngineTypes() {
    // One line per subsystem that has component or data asset types.
    RegisterCoreTypes();
    RegisterTweenTypes();
    RegisterPhysicsTypes();
    RegisterNavTypes();
    RegisterAnimTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterUITypes();
    AddSpriteRule();
}

}  // namespace engine
