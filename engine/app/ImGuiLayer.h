#pragma once
// Dear ImGui on the window: its context, the SDL2 and OpenGL3 backends, and the UI fonts with
// the UI's sprites in their atlas.
// One ImGui frame per engine frame, opened and closed around the UI and the debug overlay.
#include "engine/render/UiFonts.h"
#include "engine/render/UiSpriteAtlas.h"

#include <filesystem>

union SDL_Event;

namespace engine {

class Window;

class ImGuiLayer {
public:
    // `assetsDir`: fonts/ is searched for the UI typeface, resources/Sprites/ packed into the atlas.
    ImGuiLayer(Window& window, const std::filesystem::path& assetsDir);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // True when ImGui wants the event for itself (the pointer is over an overlay window).
    bool ProcessEvent(const SDL_Event& event);
    void BeginFrame();
    // Draws the frame's ImGui lists over whatever is in the window.
    void EndFrame();

    const UiFonts& fonts() const { return uiFonts; }
    const UiSpriteAtlas& sprites() const { return uiSprites; }
    // The GL texture of the font atlas (the sprites' too), once the first frame has begun.
    unsigned atlasTexture() const;
    // Drawable pixels per ImGui unit.
    float pixelsPerUnit() const;

private:
    UiFonts uiFonts;
    UiSpriteAtlas uiSprites;
};

}  // namespace engine
