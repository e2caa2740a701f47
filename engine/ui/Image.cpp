#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"

namespace engine {

void Image::SetNativeSize() {
    UIRect* rect = GetComponent<UIRect>();
    const std::optional<Vector2> size = sprite ? sprite->PixelSize() : std::nullopt;
    if (!rect || !size) {
        Log::Warning("Image '{}': SetNativeSize needs a UIRect and a readable sprite", name());
        return;
    }
    // Stretched anchors would add the parent's size; the native size is the size itself.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = *size;
}

}  // namespace engine
