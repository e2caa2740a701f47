#include "engine/core/EnabledComponents.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Lamp final : public Component {
public:
    std::string label;
    std::function<void()> onVisit;
};

std::vector<std::string> EnabledLabels() {
    std::vector<std::string> labels;
    for (Lamp* lamp : EnabledComponents<Lamp>()) {
        labels.push_back(lamp->label);
        if (lamp->onVisit) lamp->onVisit();
    }
    return labels;
}

Lamp& AddLamp(SceneObject& object, const std::string& label) {
    Lamp& lamp = object.AddComponent<Lamp>();
    lamp.label = label;
    return lamp;
}

// Renderers draw in this order, so it must be the order of enabling through every way of leaving
// and coming back; a template's components are never in it.
TEST(EnabledComponentsTest, KeepsEnableOrderThroughDisablingDeactivationDestructionAndLoads) {
    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    SceneObject& holder = scene.CreateObject("Holder");
    Lamp& a = AddLamp(scene.CreateObject("A"), "a");
    AddLamp(holder, "b");
    Lamp& c = AddLamp(scene.CreateObject("C", &holder.transform()), "c");
    AddLamp(scene.CreateObject("D"), "d");
    Scene templates("Templates");
    templates.MarkAsTemplateStore();
    AddLamp(templates.CreateObject("Template"), "template");
    EXPECT_EQ(EnabledLabels(), (std::vector<std::string>{"a", "b", "c", "d"}));

    a.SetEnabled(false);
    holder.SetActive(false);
    EXPECT_EQ(EnabledLabels(), (std::vector<std::string>{"d"}));
    holder.SetActive(true);
    a.SetEnabled(true);
    Destroy(c);
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(EnabledLabels(), (std::vector<std::string>{"d", "b", "a"}));

    engine.scenes().SetBuildList({"Test", "Next"});
    engine.scenes().SetSceneBuilder([](Scene& next) {
        AddLamp(next.CreateObject("Fresh"), "fresh");
        return true;
    });
    engine.scenes().LoadScene("Next");
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(EnabledLabels(), (std::vector<std::string>{"fresh"}));
    EXPECT_EQ(EnabledComponents<Lamp>().front()->label, "fresh");
}

// Leavers before the loop's place leave holes that must not be closed under it, or the lamps
// after it would be skipped; a leaver after it is not visited.
TEST(EnabledComponentsTest, ALoopVisitsANewcomerAndSkipsOneThatLeftMidway) {
    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    std::vector<Lamp*> lamps;
    for (const char* label : {"a", "b", "c", "d", "e"}) lamps.push_back(&AddLamp(scene.CreateObject(label), label));
    SceneObject& late = scene.CreateObject("Late");
    late.SetActive(false);
    AddLamp(late, "late");
    lamps[3]->onVisit = [&] {
        for (int i = 0; i < 3; ++i) lamps[i]->SetEnabled(false);
        late.SetActive(true);
    };
    EXPECT_EQ(EnabledLabels(), (std::vector<std::string>{"a", "b", "c", "d", "e", "late"}));
    lamps[2]->SetEnabled(true);
    lamps[3]->onVisit = [&] { lamps[4]->SetEnabled(false); };
    EXPECT_EQ(EnabledLabels(), (std::vector<std::string>{"d", "late", "c"}));
}

}  // namespace
