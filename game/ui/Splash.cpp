/*
 * Starts loading the main menu as soon as the splash component starts, or logs an error and stays
 * put when no loading controller is set.
 */
#include "game/ui/Splash.h"

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "game/ui/AdvancedLoadingController.h"
#include "game/ui/SceneNames.h"

namespace game {

void Splash::Start() {
    if (!loading_screen) {
        engine::Log::Error("Splash: loading_screen is not set; the main menu cannot load");
        return;
    }
    loading_screen->StartLoadingType(std::string(scenes::MainMenu), "SplashLoading");
}

void Splash::Reflect() { engine::Reflect<Splash>("Splash").Field("loading_screen", &Splash::loading_screen); }

}  // namespace game
