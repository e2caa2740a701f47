#pragma once
// Which built-in quality level suits a machine, from what draws the picture and how many cores
// the game may use. A software renderer spends most of a frame on the view's pixels, split over
// the cores: on four or fewer only Low holds 60 frames a second; with more, Medium does. Any GPU
// draws High's samples and glow without noticing.
#include <string>
#include <string_view>

namespace engine {

// "Low", "Medium" or "High". `renderer` is the driver's name for it (GL_RENDERER).
std::string FitQualityLevel(std::string_view renderer, int cores);

// The cores this process may run on (a `taskset` narrows them), at least 1.
int UsableCores();

}  // namespace engine
