/*
 * Adds a validation rule that reports scene names which could not be loaded at run time. For each
 * scene in the context, CheckScene gathers the components that lead to another scene and passes
 * each name to SceneNameCheck::Named, which does the reporting. Names come from three places:
 * arguments bound to buttons, the field of LoadSceneOnStart, and the fixed main menu name.
 */
#include "game/ui/SceneNameRules.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/MethodBinding.h"
#include "engine/data/Validator.h"
#include "engine/ui/Button.h"
#include "game/ui/LoadSceneOnStart.h"
#include "game/ui/MainMenuUI.h"
#include "game/ui/SceneNames.h"
#include "game/ui/Splash.h"
#include "game/ui/UIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <system_error>
#include <variant>

namespace game {
namespace {

// Matched against the end of a bound call's description, so text in front of the class name does
// not matter.
constexpr std::string_view kLoadingCall = "AdvancedLoadingController.StartLoading";

class SceneNameCheck {
public:
    SceneNameCheck(engine::ValidationContext& into, const engine::ValidatedScene& scene)
        : context(into), file(scene.file.string()) {}

    // Reports at most one error per name: a scene missing from the build list returns before its
    // file is looked for. "Trash", for example, must be in the list and then exist as
    // scenes/Trash.json under the assets directory.
    void Named(const std::string& sceneName, const std::string& objectPath, std::string_view field) const {
        const auto& built = context.settings().scenes();
        if (std::find(built.begin(), built.end(), sceneName) == built.end()) {
            context.Error(file, objectPath, field, fmt::format("scene '{}' is not in the settings' build list", sceneName));
            return;
        }
        // With an error code the file test returns false instead of throwing, so an unreadable
        // path is reported like a missing file.
        std::error_code error;
        if (!std::filesystem::is_regular_file(context.assetsDir() / "scenes" / (sceneName + ".json"), error))
            context.Error(file, objectPath, field, fmt::format("scene '{}' has no scene file", sceneName));
    }

private:
    engine::ValidationContext& context;
    std::string file;
};

template <typename T>
std::vector<T*> All(const engine::ValidatedScene& scene) {
    std::vector<T*> found;
    scene.scene->CollectComponents(found, true);
    return found;
}

void CheckScene(engine::ValidationContext& context, const engine::ValidatedScene& scene) {
    const SceneNameCheck check(context, scene);
    for (engine::Button* button : All<engine::Button>(scene))
        for (const auto& bound : button->onClick.BoundCalls()) {
            if (!bound.description.ends_with(kLoadingCall)) continue;
            // target() gives null when the call holds another kind of callable, and get_if gives
            // null when the argument is not a string. Either way there is no name to check and the
            // button is passed over without an error.
            const auto* invoker = bound.call.target<engine::BoundInvoker<>>();
            if (const auto* name = invoker ? std::get_if<std::string>(&invoker->arg) : nullptr)
                check.Named(*name, button->object().name, "Button.onClick");
        }
    for (LoadSceneOnStart* loader : All<LoadSceneOnStart>(scene))
        check.Named(loader->sceneName, loader->object().name, "LoadSceneOnStart.sceneName");
    // These go to the main menu by themselves.
    const std::string menu(scenes::MainMenu);
    for (Splash* splash : All<Splash>(scene)) check.Named(menu, splash->object().name, "Splash");
    for (MainMenuUI* hud : All<MainMenuUI>(scene)) check.Named(menu, hud->object().name, "MainMenuUI.HomeBtn_OnClick");
    for (UIManager* screens : All<UIManager>(scene)) check.Named(menu, screens->object().name, "UIManager.GoHome");
}

}  // namespace

void AddSceneNameRules() {
    engine::Validator::AddRule("scenes named by buttons and loaders", [](engine::ValidationContext& context) {
        for (const engine::ValidatedScene& scene : context.scenes()) CheckScene(context, scene);
    });
}

}  // namespace game
