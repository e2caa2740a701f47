#pragma once
// Types a message onto its label one character at a time, holds it, then hides it and the panel
// around it. One handler per scene: later ones remove themselves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>

namespace engine {
class TextLabel;
}

namespace game {

class TextHandler final : public engine::Component {
public:
    // Set in the scene.
    float displaySpeed = 0.1f;      // seconds per character
    int maxCharactersPerLine = 30;  // a line breaks at the first space at or after this many

    // Types on the single handler, starting over from an empty label if one is already typing.
    static void ShowText(std::string message);

    void OnCreate() override;

    static void Reflect();

private:
    void Type(std::string message);
    engine::Routine TypeText(std::string message);

    std::optional<engine::RoutineId> typing;

    // Runtime.
    engine::Ref<engine::TextLabel> textMesh;  // the label on the handler's own object
};

}  // namespace game
