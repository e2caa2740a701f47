/*
 * Walks from an object up through its ancestors and folds the groups it meets into one alpha and
 * two flags.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UIComponents.h"

#include <algorithm>

namespace engine {

void CanvasGroup::Cascade::Apply(const CanvasGroup& group) {
    if (!group.enabled()) return;
    // Clamped before multiplying: groups of 0.5 and 2 give 0.5, not 1.
    alpha *= std::clamp(group.alpha, 0.0f, 1.0f);
    interactable = interactable && group.interactable;
    blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
}

CanvasGroup::Cascade CanvasGroup::CascadeAt(const SceneObject& object) {
    Cascade cascade;
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (const CanvasGroup* group = ui::FindExact<CanvasGroup>(at->object())) cascade.Apply(*group);
    return cascade;
}

}  // namespace engine
