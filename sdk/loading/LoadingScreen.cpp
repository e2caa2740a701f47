/*
 * Covers a scene change with a copy of a style template, made before the scene is requested.
 * Nothing here waits: the timer component added to the copy takes it down later.
 */
#include "sdk/loading/LoadingScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/ui/Canvas.h"
#include "sdk/SettingsSection.h"
#include "sdk/loading/LoadingScreenSettings.h"
#include "sdk/loading/LoadingScreenTimer.h"

namespace sdk {

void LoadingScreen::LoadScene(const std::string& sceneName, const std::string& loadingStyle) {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    // Checked before anything is put up, so a wrong scene name does not leave a screen covering
    // the current scene.
    if (scenes.BuildIndexOf(sceneName) < 0) {
        scenes.LoadScene(sceneName);  // says why it stays
        return;
    }
    std::string whyNot;
    const engine::SceneObject* style =
        engine::Resources::FindTemplate("Loading Screens/" + loadingStyle, whyNot, engine::Resources::TemplateUse::Copy);
    if (!style) {
        engine::Log::Warning("Loading style '{}' is not available ({}); loading '{}' without a loading screen",
                             loadingStyle, whyNot, sceneName);
        scenes.LoadScene(sceneName);
        return;
    }

    const auto settings = ReadSettingsSection<LoadingScreenSettings>("loading");
    engine::SceneObject& screen = engine::Instantiate(*style);
    // The screen must outlive the scene it covers.
    scenes.MarkPersistent(screen);
    // All these canvases get one and the same order, so a style whose canvases were ordered 1 and
    // 2 has both at 10000 by default.
    for (engine::Canvas* canvas : screen.GetComponentsInChildren<engine::Canvas>(true))
        canvas->sortingOrder = settings.sortingOrder;
    screen.AddComponent<LoadingScreenTimer>().minimumSeconds = settings.minimumSeconds;
    scenes.LoadScene(sceneName);
}

}  // namespace sdk
