#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"

#include <stb_image.h>

namespace engine {

void Image::SetNativeSize() {
    UIRect* rect = GetComponent<UIRect>();
    const Sprite* image = sprite.get();
    int width = 0, height = 0, channels = 0;
    // Reads only the file's header; the renderer decodes the pixels.
    if (!rect || !image || !stbi_info(image->file.string().c_str(), &width, &height, &channels)) {
        Log::Warning("Image '{}': SetNativeSize needs a UIRect and a readable sprite", name());
        return;
    }
    // Stretched anchors would add the parent's size; the native size is the size itself.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = Vector2(width, height);
}

}  // namespace engine
