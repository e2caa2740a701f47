#pragma once
// The engine's quality levels, named in settings ("Low", "Medium", "High"): each sets the render
// scale, edge smoothing and shadows of the window's renderer. The settings in use are the
// installed ones (the game's session, a test), else a fallback with the built-in three.
#include "engine/core/Service.h"
#include "engine/render/RenderOptions.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
    std::string name;
    RenderOptions render;
};

class QualitySettings : public Service<QualitySettings> {
public:
    QualitySettings();
    static std::unique_ptr<QualitySettings> MakeFallback() { return std::make_unique<QualitySettings>(); }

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

private:
    std::vector<QualityLevel> levelList;
    int levelIndex = 1;  // Medium
};

}  // namespace engine
