#pragma once
// Tells listeners when the application goes to the background and comes back to the
// foreground, from the engine's pause notices.
#include "engine/core/EventSlot.h"

#include <string_view>

namespace engine {
class Engine;
}

namespace sdk {

enum class AppState { Foreground, Background };

// "Foreground" / "Background".
std::string_view AppStateName(AppState state);

class AppStateNotifier {
public:
    // Without an engine it never hears a notice.
    explicit AppStateNotifier(engine::Engine* engine);
    ~AppStateNotifier();
    AppStateNotifier(const AppStateNotifier&) = delete;
    AppStateNotifier& operator=(const AppStateNotifier&) = delete;

    engine::EventSlot<AppState> AppStateChanged;
    AppState State() const { return state; }

private:
    engine::Engine* engine;
    engine::ListenerId listener = 0;
    AppState state = AppState::Foreground;
};

}  // namespace sdk
