#pragma once
// Registers the UI components (Canvas, UIRect, CanvasGroup, Image, TextLabel, Button, Slider) and
// their enums with reflection, under the names scene files use. Called from RegisterEngineTypes().
namespace engine {

void RegisterUITypes();

}  // namespace engine
