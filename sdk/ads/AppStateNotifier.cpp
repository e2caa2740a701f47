/*
 * Turns the engine's pause notices into state changes, starting from Foreground. The listener
 * captures this object, so the destructor removes it, and the engine must still exist then.
 */
#include "sdk/ads/AppStateNotifier.h"

#include "engine/core/Engine.h"

namespace sdk {

std::string_view AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

AppStateNotifier::AppStateNotifier(engine::Engine* owner) : engine(owner) {
    if (!engine) return;
    listener = engine->applicationPaused.AddListener([this](bool paused) {
        const AppState next = paused ? AppState::Background : AppState::Foreground;
        // Repeated notices of the same state are not changes.
        if (next == state) return;
        // Stored before the event, so listeners that call State() see the new value.
        state = next;
        AppStateChanged.Invoke(state);
    });
}

AppStateNotifier::~AppStateNotifier() {
    if (engine) engine->applicationPaused.RemoveListener(listener);
}

}  // namespace sdk
