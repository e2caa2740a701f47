#pragma once
// Turns the UI's draw list into Dear ImGui draw commands: quads (solid or with a sprite, bar and
// pie fills) and text laid out in its rectangle, rotated with it. Needs no window: a test can
// draw into a list of an ImGui context of its own.
#include "engine/core/Math.h"

#include <filesystem>
#include <functional>

struct ImDrawList;

namespace engine {

struct UIDrawList;
struct UIDrawItem;
class UiFonts;

class UiDrawer {
public:
    // Where an image file is on the GPU: a GL texture (0 draws the quad untextured) and the part
    // of it the image fills, top-left to bottom-right (a sprite in a shared atlas).
    struct Texture {
        unsigned id = 0;
        Vector2 uvMin{0, 0}, uvMax{1, 1};
    };
    using TextureLookup = std::function<Texture(const std::filesystem::path&)>;

    UiDrawer(const UiFonts& fonts, TextureLookup textures);

    // Items are in screen pixels, y up, `screenHeight` tall; ImGui is y down, in units of
    // `pixelsPerUnit` pixels (above 1 on high-density screens).
    void Draw(ImDrawList& out, const UIDrawList& list, float screenHeight, float pixelsPerUnit = 1) const;

private:
    void DrawImage(ImDrawList& out, const UIDrawItem& item, const Vector2 (&corners)[4]) const;
    void DrawText(ImDrawList& out, const UIDrawItem& item, const Vector2 (&corners)[4], float unit) const;

    const UiFonts& fonts;
    TextureLookup textures;
};

}  // namespace engine
