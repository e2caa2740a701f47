// Registration and copies: what Reflect<T> records, how bases share their fields and methods,
// and what a copy of a tree takes along.
#include "tests/engine/data/DataTestTypes.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneLoader.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Registers component types through Reflect<T>, then checks the result three ways: by looking up
// the recorded type info, by loading scene text that uses the names, and by copying loaded objects
// with Instantiate. Registration and lookup go through static functions, so they do not hang on an
// Engine, but a type has to be registered before scene text can name it. The two small Thing types
// form a base and a derived pair, used together to follow an inherited field and method from
// registration through loading, an event call and a copy.
class BaseThing : public Component {
public:
    int shared = 0;
    int hits = 0;
    void Hit() { ++hits; }
};

class DerivedThing final : public BaseThing {
public:
    float own = 0;
    EventSlot<> onUse;
};

// Its first field shares its name with the key that scene files use to name a component's type,
// which makes the registration refuse it.
class Clash final : public Component {
public:
    int type = 0;
    int value = 0;
};

// BaseThing is registered before DerivedThing names it as a base. Hit is registered on the base
// alone, so a scene can reach it on a DerivedThing only through what the base shares.
void RegisterThings() {
    RegisterDataTestTypes();
    Reflect<BaseThing>("BaseThing").Field("shared", &BaseThing::shared).Method("Hit", &BaseThing::Hit);
    Reflect<DerivedThing>("DerivedThing").Base<BaseThing>().Field("own", &DerivedThing::own).Field("onUse", &DerivedThing::onUse);
}

TEST(Reflection, RecordsNamesKindsAndComponentTypes) {
    RegisterDataTestTypes();
    const TypeInfo* type = Reflection::Find("AllKinds");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(Reflection::Of<AllKinds>(), type);
    // Comparing addresses shows that lookup by name and lookup by C++ type reach one and the same
    // object, not two equal ones.
    ASSERT_EQ(ComponentTypes::Find("AllKinds"), &ComponentTypeOf<AllKinds>());
    EXPECT_EQ(ComponentTypeOf<AllKinds>().name, "AllKinds");
    // A data asset is not a component, so it has no component type; it has a createAsset function
    // instead.
    EXPECT_EQ(Reflection::Find("KindsAsset")->component, nullptr);
    EXPECT_TRUE(Reflection::Find("KindsAsset")->createAsset);
    // The Transform has its name but is never added from scene data.
    EXPECT_EQ(ComponentTypeOf<Transform>().name, "Transform");
    EXPECT_EQ(ComponentTypes::Find("Transform"), nullptr);

    struct Case {
        const char* field;
        FieldKind kind;
    };
    // Only the first entry spells out Case: that fixes the element type of the braced list, and
    // the bare braces after it convert to it. Both weights, a fixed-size array, and waypoints, a
    // list of structs, count as List.
    for (auto [field, kind] : {Case{"flag", FieldKind::Bool}, {"count", FieldKind::Int}, {"speed", FieldKind::Float},
                               {"title", FieldKind::String}, {"mood", FieldKind::Enum}, {"size", FieldKind::Vec2},
                               {"offset", FieldKind::Vec3}, {"tilt", FieldKind::Rotation}, {"tint", FieldKind::Color},
                               {"weights", FieldKind::List}, {"waypoints", FieldKind::List}, {"icon", FieldKind::Reference},
                               {"onValue", FieldKind::Event}}) {
        const FieldInfo* info = type->FindField(field);
        // Has to be an ASSERT, since the next check reads through the pointer.
        ASSERT_NE(info, nullptr) << field;
        EXPECT_EQ(info->kind, kind) << field;
    }
}

TEST(Reflection, NamesTheSceneFormatUsesAndDuplicatesAreRefused) {
    LogCapture capture;
    // Of the three Field calls, "type" is refused by its name, the first "value" is kept and the
    // second is refused as a duplicate, which leaves one field. Refusals are logged during the
    // chain, so the capture has to exist before it.
    Reflect<Clash>("Clash").Field("type", &Clash::type).Field("value", &Clash::value).Field("value", &Clash::value);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Reflection: 'Clash' cannot have a field named 'type'; scene files use that key"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Reflection: 'Clash' registers the field 'value' twice"));
    EXPECT_EQ(Reflection::Of<Clash>()->fields.size(), 1u);
    // Registering again starts over rather than adding to what was there.
    Reflect<Clash>("Clash").Field("value", &Clash::value);
    EXPECT_EQ(Reflection::Of<Clash>()->fields.size(), 1u);
}

TEST(Reflection, ADerivedTypeHasItsBasesFieldsAndMethods) {
    RegisterThings();
    Engine engine;
    LogCapture capture;
    Scene& scene = engine.scenes().CreateEmptyScene("Things");
    scene.BeginConstruction();
    // The event's target is "D", the very object being built, so the reference has to resolve
    // within the same load.
    SceneLoader::LoadSceneText(R"({ "objects": [ { "name": "D", "components": [ { "type": "DerivedThing",
        "shared": 4, "own": 1.5, "onUse": [ { "target": "D", "call": "BaseThing.Hit" } ] } ] } ] })",
                               "things.json", scene);
    scene.EndConstruction();
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    DerivedThing& thing = *scene.Find("D")->GetComponent<DerivedThing>();
    EXPECT_EQ(thing.shared, 4);
    EXPECT_FLOAT_EQ(thing.own, 1.5f);
    // The event sits on DerivedThing while the call was bound as "BaseThing.Hit"; hits going from
    // 0 to 1 shows the method was found on the derived component.
    thing.onUse.Invoke();
    EXPECT_EQ(thing.hits, 1);

    SceneObject& copy = Instantiate(*scene.Find("D"));
    EXPECT_EQ(copy.GetComponent<DerivedThing>()->shared, 4);
    EXPECT_FLOAT_EQ(copy.GetComponent<DerivedThing>()->own, 1.5f);
}

TEST(Reflection, ACopyTakesBoundCallsAlongButNotRuntimeListenersAndKeepsOutsideReferences) {
    LogCapture capture;
    AssetsWorld world;
    Scene& scene = world.Load("AllKinds");
    SceneObject& holder = *scene.Find("Holder");
    AllKinds& original = *holder.GetComponent<AllKinds>();
    int heard = 0;
    // Added in code rather than by the scene file, so the copy must not have it. Only the copy's
    // event is invoked below, so heard stays 0 unless the listener was copied.
    original.onPing.AddListener([&heard] { ++heard; });

    SceneObject& copy = Instantiate(holder);
    AllKinds& copied = *copy.GetComponent<AllKinds>();
    EXPECT_EQ(copied.onPing.ListenerCount(), 0);
    EXPECT_EQ(copied.onPing.BoundCalls().size(), 2u);
    // Targets lies outside the copied tree: the copy still points at it.
    EXPECT_EQ(copied.receiver.get(), original.receiver.get());
    EXPECT_EQ(copied.title, "Hello");
    EXPECT_EQ(copied.waypoints[0].anchor.get(), original.waypoints[0].anchor.get());
    copied.onPing.Invoke();
    EXPECT_EQ(heard, 0);
    // The original's event was never invoked. Its receiver still counts one ping because both
    // components point at the same Receiver, and the copy's bound call reached it.
    EXPECT_EQ(original.receiver->pings, 1);
}

TEST(Reflection, ACallWhoseObjectArgumentIsGoneIsSkipped) {
    LogCapture capture;
    AssetsWorld world;
    Scene& scene = world.Load("AllKinds");
    AllKinds& placed = *scene.Find("Placed")->GetComponent<AllKinds>();
    Destroy(*scene.Find("Placed/Glow"));
    // The frame runs between destroying Glow and invoking the event, so the call finds its
    // argument already gone.
    world.engine.Frame(Engine::kHeadlessFrameTime);
    placed.onPing.Invoke();
    // The Receiver itself is still alive, so a null lastObject means the call was skipped, not
    // that its target was missing.
    EXPECT_EQ(scene.Find("Placed")->GetComponent<Receiver>()->lastObject, nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "TakeObject was not called: the object it takes is gone"));
}

}  // namespace
}  // namespace engine::test
