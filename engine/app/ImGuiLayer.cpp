/*
 * Owns the ImGui context and its SDL and OpenGL backends, from construction to destruction. Events
 * go through ProcessEvent, and the frame's ImGui calls belong between BeginFrame and EndFrame,
 * which draws them into the bound framebuffer.
 */
#include "engine/app/ImGuiLayer.h"

#include "engine/app/Window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#if __has_include(<imgui_impl_sdl2.h>)  // the name in newer releases
#include <imgui_impl_sdl2.h>
#else
#include <imgui_impl_sdl.h>
#endif

#include <cstdint>

namespace engine {

ImGuiLayer::ImGuiLayer(Window& window, const std::filesystem::path& assetsDir) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // overlay window positions are not worth a file in the working folder
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext());
#ifdef __EMSCRIPTEN__
    ImGui_ImplOpenGL3_Init("#version 300 es");  // WebGL 2
#else
    ImGui_ImplOpenGL3_Init("#version 330 core");
#endif
    // Fonts and sprites share ImGui's one atlas, so both are added here, before the first frame
    // uploads it as a texture.
    uiFonts = UiFonts::Load(*io.Fonts, assetsDir / "fonts");
    uiSprites = UiSpriteAtlas::Pack(*io.Fonts, assetsDir / "resources" / "Sprites");
}

ImGuiLayer::~ImGuiLayer() {
    // The backends go before the context, because they keep their state in it.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// ImGui sees each event first; true means it claims the mouse or keyboard, so the caller can keep
// the event from the game.
bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

unsigned ImGuiLayer::atlasTexture() const {
    // The OpenGL backend stores its texture name in this ID, hence the cast back to a number.
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(ImGui::GetIO().Fonts->TexID));
}

float ImGuiLayer::pixelsPerUnit() const { return ImGui::GetIO().DisplayFramebufferScale.y; }

}  // namespace engine
