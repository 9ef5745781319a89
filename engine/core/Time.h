#pragma once

#include <cstdint>

namespace Engine {

// Frame timing, updated by the runtime at the start of every frame.
class Time {
public:
    static float deltaTime();  // scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static double time();  // scaled game time since start
    static double unscaledTime();
    static double fixedTime();  // scaled game time at which the latest fixed step began
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float maximumDeltaTime();  // cap of the game time a frame may feed into fixed steps
    static int64_t frameCount();
    static bool inFixedTimeStep();

private:
    friend class Runtime;
    struct State {
        float deltaTime = 0.0f, unscaledDeltaTime = 0.0f, smoothDeltaTime = 0.0f;
        double time = 0.0, unscaledTime = 0.0, realtime = 0.0, fixedTime = 0.0;
        float timeScale = 1.0f, fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
        int64_t frameCount = 0;
        bool inFixed = false;
    };
    static State& state();
};

}  // namespace Engine
