/*
 * Positions a list's children by counting the ones it places, so inactive children and those
 * without a UIRect leave no gap.
 */
#include "game/ui/StackLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIRect.h"

namespace game {

void StackLayout::Update() {
    engine::Transform& list = transform();
    int placed = 0;
    for (int i = 0; i < list.childCount(); ++i) {
        engine::SceneObject& child = list.GetChild(i).object();
        auto* rect = child.GetComponent<engine::UIRect>();
        if (!rect || !child.activeSelf()) continue;
        // With start (0, 0) and step (0, -100), the third placed child lands at (0, -200).
        rect->anchoredPosition = start + step * static_cast<float>(placed++);
    }
}

void StackLayout::Reflect() {
    engine::Reflect<StackLayout>("StackLayout").Field("start", &StackLayout::start).Field("step", &StackLayout::step);
}

}  // namespace game
