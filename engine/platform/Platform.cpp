/*
 * Keeps the platform facts the game asks for in one process-wide state that setters overwrite and
 * Reset restores. No lock guards it.
 */
#include "engine/platform/Platform.h"

#include <optional>

#include "engine/core/Application.h"

namespace Engine {

namespace {
struct PlatformState {
    RuntimePlatform platform = RuntimePlatform::Desktop;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Empty means no area was set, which a zero-sized rectangle could not tell apart from a real
    // setting.
    std::optional<ScreenRect> safeArea;
    int systemLanguage = 10;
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

int Platform::systemLanguage() {
    return state().systemLanguage;
}
void Platform::SetSystemLanguage(int languageId) {
    state().systemLanguage = languageId;
}

ScreenRect Platform::safeArea() {
    if (state().safeArea) return *state().safeArea;
    // Computed at each call, so the default follows a change of screen size.
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
void Platform::SetSafeArea(const ScreenRect& area) {
    state().safeArea = area;
}
void Platform::ClearSafeArea() {
    state().safeArea.reset();
}

void Platform::Reset() {
    // Assigning a fresh state keeps the defaults in the member initialisers alone, so a new field
    // is reset too.
    state() = PlatformState{};
}

}  // namespace Engine
