#pragma once
// Lifts a black image off the screen over a given time, then hides it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

namespace game {

class AlphaChange final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Image> imageToChange;
    float targetAlpha = 0;  // the image's alpha once it is hidden

    // Scaled game seconds; 0 finishes at once.
    void StartAlphaChange(float dur);

    static void Reflect();

private:
    engine::Routine FadeFromBlack(float dur);
};

}  // namespace game
