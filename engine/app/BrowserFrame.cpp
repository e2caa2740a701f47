#include "engine/app/BrowserFrame.h"

#include <emscripten.h>

namespace {

// A hidden tab gets no animation frames; a timer keeps the loop (and its pause) going there.
// The page counts frames, and notes when the first one was shown, for its load and speed checks.
EM_ASYNC_JS(void, WaitForAnimationFrame, (), {
    Module.framesShown = (Module.framesShown || 0) + 1;
    if (!Module.firstFrameAt) Module.firstFrameAt = performance.now();
    await new Promise(resume => {
        if (document.hidden) setTimeout(resume, 100);
        else requestAnimationFrame(() => resume());
    });
});

}  // namespace

namespace engine {

void HandFrameToBrowser() { WaitForAnimationFrame(); }

}  // namespace engine
