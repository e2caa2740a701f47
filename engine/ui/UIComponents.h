#pragma once
// Finding UI components on an object by their exact type record. The layout, hit test and draw
// passes look at every element every frame; a dynamic_cast per component there cost most of a
// frame, a pointer comparison costs nothing. Only for the UI's final classes.
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

#include <type_traits>

namespace engine::ui {

template <typename T>
bool IsExactly(const Component& component) {
    static_assert(std::is_final_v<T>);
    return &component.type() == &ComponentTypeOf<T>();
}

template <typename T>
T* FindExact(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (IsExactly<T>(*component)) return static_cast<T*>(component.get());
    return nullptr;
}

// The graphic kinds are Image and TextLabel.
inline Graphic* AsGraphic(Component& component) {
    if (IsExactly<Image>(component)) return static_cast<Image*>(&component);
    if (IsExactly<TextLabel>(component)) return static_cast<TextLabel*>(&component);
    return nullptr;
}

// The selectable kinds are Button and Slider.
inline Selectable* AsSelectable(Component& component) {
    if (IsExactly<Button>(component)) return static_cast<Button*>(&component);
    if (IsExactly<Slider>(component)) return static_cast<Slider*>(&component);
    return nullptr;
}

}  // namespace engine::ui
