/*
 * Asks the page's JavaScript about the device and opens tabs through it, wrapping the results as
 * C++ values.
 */
#include "engine/app/BrowserDevice.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

EM_JS(char*, RendererName, (), {
    const gl = Module.ctx || document.createElement("canvas").getContext("webgl2");
    let name = "";
    if (gl) {
        // Without this extension the masked name is used; without WebGL 2 the name stays empty.
        const unmasked = gl.getExtension("WEBGL_debug_renderer_info");
        name = gl.getParameter(unmasked ? unmasked.UNMASKED_RENDERER_WEBGL : gl.RENDERER) || "";
    }
    return allocateUTF8(name);
});

EM_JS(int, Cores, (), { return navigator.hardwareConcurrency || 1; });

// A new tab that cannot reach back into the game's page.
EM_JS(void, OpenPage, (const char* address), { window.open(UTF8ToString(address), "_blank", "noopener"); });

}  // namespace

namespace engine {

std::string BrowserRendererName() {
    // allocateUTF8 takes the text from the module's malloc heap, so it must be released with free,
    // not delete.
    std::unique_ptr<char, decltype(&std::free)> name(RendererName(), &std::free);
    return name ? name.get() : "";
}

int BrowserCores() { return Cores(); }

void OpenBrowserPage(const std::string& address) { OpenPage(address.c_str()); }

}  // namespace engine
