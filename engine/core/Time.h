#pragma once
// Frame time as the game sees it. Scaled time stops at time scale 0; unscaled time does not.

namespace engine {

struct Clock {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
    float fixedDeltaTime = 1.0f / 50.0f;
    // Set while fixed steps run, so code there reads the fixed step as its delta.
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static float fixedDeltaTime();
};

}  // namespace engine
