#include "engine/platform/Platform.h"

#include <optional>

#include "engine/core/Application.h"

namespace Engine {

namespace {
struct PlatformState {
    RuntimePlatform platform = RuntimePlatform::Desktop;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<ScreenRect> safeArea;
};
PlatformState& state() {
    static PlatformState s;
    return s;
}
}  // namespace

RuntimePlatform Platform::runtimePlatform() {
    return state().platform;
}
void Platform::SetRuntimePlatform(RuntimePlatform platform) {
    state().platform = platform;
}

NetworkReachability Platform::internetReachability() {
    return state().reachability;
}
void Platform::SetInternetReachability(NetworkReachability reachability) {
    state().reachability = reachability;
}

ScreenRect Platform::safeArea() {
    if (state().safeArea) return *state().safeArea;
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
void Platform::SetSafeArea(const ScreenRect& area) {
    state().safeArea = area;
}
void Platform::ClearSafeArea() {
    state().safeArea.reset();
}

void Platform::Reset() {
    state() = PlatformState{};
}

}  // namespace Engine
