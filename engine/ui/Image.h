#pragma once
// A sprite, or a solid rectangle of its colour, filling its element's rectangle. With a fill
// method it shows only part of itself: a bar (horizontal or vertical) or a pie (radial) of
// fillAmount. A sliced sprite (nine-slice) keeps its border at its own size and stretches only
// the middle, so one rounded skin serves panels and buttons of every size.
#include "engine/core/Ref.h"
#include "engine/data/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Material;

class Image final : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    enum class Type { Simple, Sliced };

    // Set in the scene.
    Ref<Sprite> sprite;  // none: a solid rectangle
    Type imageType = Type::Simple;
    // Sliced: the width of the sprite's border on every side, in sprite pixels. The four corners
    // are drawn unstretched, `border / pixelsPerUnit` canvas units across; edges stretch one way,
    // the middle both. A rectangle too small for two borders shrinks them evenly until they meet.
    // A fill method draws the sprite simply.
    float border = 0;
    float pixelsPerUnit = 1;  // sprite pixels per canvas unit
    FillMethod fillMethod = FillMethod::None;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;       // 0..1
    bool fillClockwise = true;  // Radial360

    // How the UI drawer shades the image, when set in code (a blur material, say); none: plainly.
    std::shared_ptr<Material> material;

    // Sizes the element's UIRect to the sprite's pixel size (one canvas unit per pixel), its
    // maximum anchor moved onto its minimum.
    // Logs a warning and changes nothing without a sprite, a readable image or a UIRect.
    void SetNativeSize();
};

}  // namespace engine
