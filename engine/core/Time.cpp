/*
 * Serves frame timing from one process-wide State that the befriended Runtime can write. While
 * inFixed is set, deltaTime() and time() switch to the fixed-step values, so the same component
 * code works in either kind of tick.
 */
#include "engine/core/Time.h"

namespace Engine {

Time::State& Time::state() {
    static State s;
    return s;
}

float Time::deltaTime() {
    return state().inFixed ? state().fixedDeltaTime : state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return state().smoothDeltaTime;
}
double Time::time() {
    return state().inFixed ? state().fixedTime : state().time;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
double Time::fixedTime() {
    return state().fixedTime;
}
double Time::realtimeSinceStartup() {
    return state().realtime;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0; 0 itself is kept.
    state().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    // Zero or negative steps are ignored and the previous step stays.
    if (step > 0.0f) state().fixedDeltaTime = step;
}
float Time::maximumDeltaTime() {
    return state().maximumDeltaTime;
}
int64_t Time::frameCount() {
    return state().frameCount;
}
bool Time::inFixedTimeStep() {
    return state().inFixed;
}

}  // namespace Engine
