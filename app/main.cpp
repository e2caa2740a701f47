#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Curbside"};
    bool headless = false;
    int frames = 0;
    app.add_flag("--headless", headless, "Run without window or audio device");
    app.add_option("--frames", frames, "Quit after N frames");
    CLI11_PARSE(app, argc, argv);

    engine::Engine engine;
    engine.RunFrames(frames > 0 ? frames : 1);
    engine.RequestQuit();
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    return 0;
}
