// Every registered component type, added bare (nothing set) to an object, alone in an empty scene
// and beside the shipped street's managers: it runs a few frames, each designer-bound method is
// called with a default argument, it is destroyed, and frames run. Nothing may crash: an unset
// reference is a skipped step. (Frames go on after a method asks to quit.)
#include "tests/game/StreetFixture.h"

#include "engine/data/RefTarget.h"
#include "engine/data/TypeRegistry.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace game {
namespace {

class ComponentSweepTest : public test::StreetFixture {
protected:
    void Sweep(bool inStreet);
};

MethodArg DefaultArg(const MethodInfo& method, SceneObject& host) {
    switch (method.arg) {
        case ArgKind::None: return {};
        case ArgKind::Bool: return false;
        case ArgKind::Int: return 0;
        case ArgKind::Float: return 0.f;
        case ArgKind::String: return std::string();
        case ArgKind::Reference:
            if (method.argTarget && method.argTarget->fromObject)
                if (Object* part = method.argTarget->fromObject(host)) return Ref<Object>(part);
            return Ref<Object>();
    }
    return {};
}

std::vector<std::shared_ptr<const MethodInfo>> MethodsOf(const TypeInfo* type) {
    std::vector<std::shared_ptr<const MethodInfo>> methods;
    for (; type; type = type->base) methods.insert(methods.end(), type->methods.begin(), type->methods.end());
    return methods;
}

// `inStreet`: beside the shipped street's managers, where a bare one becomes the registry's
// newest and the street's own code calls it; else alone in an empty scene.
void ComponentSweepTest::Sweep(bool inStreet) {
    std::vector<ComponentType*> types;
    for (const auto& [name, type] : ComponentTypes::All())
        if (type->add) types.push_back(type);
    std::sort(types.begin(), types.end(), [](auto* a, auto* b) { return a->name < b->name; });
    ASSERT_FALSE(types.empty());

    LogCapture capture;  // bare components complain, as they should; only a crash fails here
    if (inStreet) Play();
    for (ComponentType* type : types) {
        SCOPED_TRACE(type->name);
        Scene& scene = inStreet ? engine.scenes().ActiveScene() : engine.scenes().CreateEmptyScene("Sweep");
        SceneObject& host = scene.CreateObject("Host");
        Ref<SceneObject> hostRef = host;
        Ref<Component> component = type->add(host);
        Frames(3);
        if (const TypeInfo* info = Reflection::Find(type->id))
            for (const auto& method : MethodsOf(info)) {
                if (!component || !hostRef) break;
                method->invoke(*component, DefaultArg(*method, *hostRef));
                Frames(2);
            }
        Destroy(component);
        Frames(1);
        EXPECT_FALSE(component);
        if (hostRef) Destroy(*hostRef);
        Frames(3);
    }
}

TEST_F(ComponentSweepTest, EveryTypeAddedBareToAnEmptySceneSurvivesFramesItsMethodsAndItsEnd) { Sweep(false); }

TEST_F(ComponentSweepTest, EveryTypeAddedBareToTheStreetSurvivesFramesItsMethodsAndItsEnd) { Sweep(true); }

}  // namespace
}  // namespace game
