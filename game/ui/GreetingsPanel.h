#pragma once
// The one-time welcome on the first visit to the main menu: half a second in, the "Greetings"
// state shows over the menu and "FirstTime" is stored, so it shows once per installation (the key
// survives the game-over wipe).
#include "engine/core/Component.h"

namespace game {

class GreetingsPanel final : public engine::Component {
public:
    static constexpr const char* kGreetingsState = "Greetings";
    static constexpr float kDelaySeconds = 0.5f;

    void ShowGreetings();

    void OnCreate() override;
    void Start() override;

    static void Reflect();

private:
    engine::Routine ShowAfterDelay();
};

}  // namespace game
