/*
 * Resolves the controller that touch input drives, keeping a search's hit in the public field.
 */
#include "sdk/touch/TouchControls.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/fpc/FirstPersonController.h"

namespace sdk {

FirstPersonController* TouchControls::Controller() {
    if (!controller) controller = engine::Engine::Current().scenes().FindObjectOfType<FirstPersonController>();
    if (!controller && !warnedMissing) {
        // The search repeats on later calls; only the warning is limited to one.
        warnedMissing = true;
        engine::Log::Warning("TouchControls on '{}' has no first-person controller to drive", object().name);
    }
    return controller.get();
}

}  // namespace sdk
