/*
 * Asks the application for the target rate once at start, then keeps a running average of the
 * unscaled frame time and shows its reciprocal on the label.
 */
#include "game/ui/FrameRateAndFPSDisplay.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/data/Reflection.h"
#include "engine/ui/TextLabel.h"

#include <fmt/format.h>

namespace game {

std::string FrameRateAndFPSDisplay::FpsText(float smoothedFrameTime) {
    if (smoothedFrameTime <= 0) return "0 FPS";  // nothing measured yet
    return fmt::format("{:.0f} FPS", 1.0f / smoothedFrameTime);
}

void FrameRateAndFPSDisplay::Start() { engine::Application::SetTargetFrameRate(targetFPS); }

void FrameRateAndFPSDisplay::Update() {
    // Moves the average a tenth of the way to the new sample: from 0, a 0.02 s frame gives 0.002,
    // shown as 500 FPS.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    if (fpsText) fpsText->text = FpsText(deltaTime);
}

void FrameRateAndFPSDisplay::Reflect() {
    engine::Reflect<FrameRateAndFPSDisplay>("FrameRateAndFPSDisplay")
        .Field("targetFPS", &FrameRateAndFPSDisplay::targetFPS)
        .Field("fpsText", &FrameRateAndFPSDisplay::fpsText);
}

}  // namespace game
