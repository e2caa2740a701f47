#pragma once
// The engine's quality levels, named in settings ("Low", "Medium", "High"): each sets the render
// scale, edge smoothing and shadows of the window's renderer.
#include "engine/render/RenderOptions.h"

#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
    std::string name;
    RenderOptions render;
};

class QualitySettings {
public:
    // Low, Medium and High unless settings name others; "Medium" is in force at start.
    static const std::vector<QualityLevel>& levels();
    static std::vector<std::string> names();
    // Known names get their own options; any other name gets those of its place in the list
    // (first like Low, last like High). An empty list keeps the built-in three.
    static void SetLevels(const std::vector<std::string>& names);

    static int GetQualityLevel();
    // Clamped to the list.
    static void SetQualityLevel(int index);
    static const RenderOptions& current();
};

}  // namespace engine
