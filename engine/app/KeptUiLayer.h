#pragma once
// The UI drawn into a texture of its own and put over the 3D view: the texture is drawn again
// only where a frame's UI draws something different (all of it when text changed or the window
// changed size), and only the tiles the UI covers are put over the view, so a still HUD costs a
// few textured quads instead of every panel, icon and glyph.
// Needs the GL context and an ImGui frame begun (BeginFrame) when Draw runs.
#include "engine/core/Math.h"
#include "engine/ui/KeptDrawList.h"

#include <cstdint>
#include <memory>
#include <vector>

struct ImDrawList;

namespace engine {

class UiDrawer;

class KeptUiLayer {
public:
    KeptUiLayer();
    ~KeptUiLayer();
    KeptUiLayer(const KeptUiLayer&) = delete;
    KeptUiLayer& operator=(const KeptUiLayer&) = delete;

    // Puts `list` (screen pixels, y up, in a drawable of `size` pixels) onto `out`.
    void Draw(ImDrawList& out, const UIDrawList& list, Vector2 size, float pixelsPerUnit, const UiDrawer& drawer);
    // Whether the last Draw drew the UI into the texture again.
    bool redrew() const { return redrewLast; }

private:
    void EnsureTarget(int width, int height);
    // Draws the list again inside `area` (screen pixels, y up), or everywhere when it is null.
    void Redraw(const UIDrawList& list, Vector2 size, float pixelsPerUnit, const UiDrawer& drawer, const Vector2 (*area)[2]);
    // Marks the tiles under what was just drawn (all of it), or under `area`.
    void Cover(float pixelsPerUnit, const Vector2 (*area)[2]);
    void CoverPixels(Vector2 min, Vector2 max);  // y down
    void Composite(ImDrawList& out, float pixelsPerUnit) const;

    KeptDrawList kept;
    std::unique_ptr<ImDrawList> scratch;  // the lists drawn into the texture, kept for its buffers
    UIDrawList inArea;                    // the items an area redraw draws, kept for its buffer
    unsigned framebuffer = 0;
    unsigned texture = 0;
    int width = 0, height = 0;
    // Tiles of kTile pixels, row by row from the top, that hold some of the UI.
    std::vector<std::uint8_t> covered;
    int columns = 0, rows = 0;
    float keptPixelsPerUnit = 0;
    bool redrewLast = false;
};

}  // namespace engine
