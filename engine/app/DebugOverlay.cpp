/*
 * Builds one ImGui window from the frame's figures and the live state of the engine, anew at each
 * call. Draw writes the figures, then the quality list, then the scene trees and preferences under
 * headers that can be folded. It shows state without changing it, except that picking a quality
 * level applies it at once. Calls that open an ImGui scope must be paired with their closing call
 * on each path, or ImGui's stack goes out of step.
 */
#include "engine/app/DebugOverlay.h"

#include "engine/app/QualitySettings.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/tween/TweenSystem.h"

#include <imgui.h>

#include <string>
#include <typeinfo>

namespace engine {
namespace {

const ImVec4 kInactive(0.55f, 0.55f, 0.55f, 1);

// Draws an object and, while its node is open, its children by recursion, so closed branches cost
// no more than their top line.
void ObjectNode(const SceneObject& object) {
    const auto& children = object.transform().Children();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | (children.empty() ? ImGuiTreeNodeFlags_Leaf : 0);
    if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, kInactive);
    // The object's address serves as the node's ID, so siblings with the same name open and close
    // separately.
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name.c_str());
    // Popped before the children are drawn, so that each picks its own colour. The condition must
    // match the push above.
    if (!object.activeInHierarchy()) ImGui::PopStyleColor();
    if (ImGui::IsItemHovered()) {
        ImGui::BeginTooltip();
        ImGui::Text("tag %s, layer %d", object.tag.c_str(), object.layer);
        for (const auto& component : object.Components()) {
            const std::string& name = component->type().name;
            // A component whose type has no registered name shows the C++ runtime's name for its
            // class instead.
            ImGui::BulletText("%s%s", name.empty() ? typeid(*component).name() : name.c_str(), component->enabled() ? "" : " (off)");
        }
        ImGui::EndTooltip();
    }
    // TreePop belongs to an open node alone. A leaf counts as open, so it passes through the empty
    // loop and is popped as well.
    if (!open) return;
    for (const Transform* child : children) ObjectNode(child->object());
    ImGui::TreePop();
}

void SceneNode(const Scene& scene, const char* label) {
    // The label is the ID and the rest is display text, so the node stays open when the object
    // count changes.
    if (!ImGui::TreeNodeEx(label, ImGuiTreeNodeFlags_DefaultOpen, "%s '%s' (%d objects)", label, scene.name().c_str(),
                           scene.ObjectCount()))
        return;
    for (const Transform* root : scene.Roots()) ObjectNode(root->object());
    ImGui::TreePop();
}

void PreferenceRows() {
    const PrefStore& store = PrefStore::Current();
    if (!ImGui::BeginTable("prefs", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) return;
    for (const std::string& key : store.Keys()) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(key.c_str());
        ImGui::TableNextColumn();
        // A key without a known kind is shown as a string.
        switch (store.Kind(key).value_or(PrefKind::String)) {
            case PrefKind::Int: ImGui::TextUnformatted("int"); ImGui::TableNextColumn(); ImGui::Text("%d", store.GetInt(key)); break;
            case PrefKind::Float: ImGui::TextUnformatted("float"); ImGui::TableNextColumn(); ImGui::Text("%g", store.GetFloat(key)); break;
            case PrefKind::String:
                ImGui::TextUnformatted("string");
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(store.GetString(key).c_str());
                break;
        }
    }
    ImGui::EndTable();
}

}  // namespace

void DebugOverlay::Draw(Engine& engine, const FrameStats& stats) {
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 520), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Curbside (F1)")) {
        // End is due even when Begin returns false for a collapsed window, unlike with the tree,
        // table and combo calls.
        ImGui::End();
        return;
    }
    // An average of 20 ms gives 50 fps; before there is an average, 0 is shown instead of dividing
    // by zero.
    const float fps = stats.averageMilliseconds > 0 ? 1000 / stats.averageMilliseconds : 0;
    ImGui::Text("frame %.2f ms, average %.2f ms (%.0f fps)", stats.frameMilliseconds, stats.averageMilliseconds, fps);
    ImGui::Text("%d draw calls, %d UI items, frame %d", stats.drawCalls, stats.uiItems, engine.clock().frameCount);
    ImGui::Text("view scale %.3f", stats.renderScale);
    for (size_t i = 0; i < RenderPassTimes::kPassCount; ++i) {
        const PassFigures& pass = stats.passes[i];
        ImGui::Text("  %-11s %6.2f ms %7d tris %7d verts", RenderPassTimes::kNames[i], pass.milliseconds, pass.triangles, pass.vertices);
    }
    if (const TweenSystem* tweens = TweenSystem::Installed()) ImGui::Text("%d live tweens", tweens->ActiveCount());
    ImGui::Text("%d routines, time scale %.2f", engine.LiveRoutineCount(), engine.clock().timeScale);

    const auto& levels = QualitySettings::levels();
    // Read once before the list is drawn, so a new pick is marked as selected from the next frame
    // on.
    int level = QualitySettings::GetQualityLevel();
    if (ImGui::BeginCombo("quality", levels[level].name.c_str())) {
        for (int i = 0; i < int(levels.size()); ++i)
            if (ImGui::Selectable(levels[i].name.c_str(), i == level)) QualitySettings::SetQualityLevel(i);
        ImGui::EndCombo();
    }

    if (ImGui::CollapsingHeader("Scene", ImGuiTreeNodeFlags_DefaultOpen)) {
        SceneNode(engine.scenes().ActiveScene(), "active");
        SceneNode(engine.scenes().PersistentScene(), "persistent");
    }
    if (ImGui::CollapsingHeader("Preferences")) PreferenceRows();
    ImGui::End();
}

}  // namespace engine
