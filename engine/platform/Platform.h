#pragma once

namespace Engine {

// The platform the game runs on, as the game sees it. Desktop builds and tests run as Desktop unless a
// setting says otherwise; tests switch to Android to drive the device paths against the stand-in layer.
enum class RuntimePlatform { Desktop = 0, Android = 1 };

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// A screen rectangle in pixels, origin at the bottom left.
struct ScreenRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    constexpr float yMax() const { return y + height; }
    constexpr bool operator==(const ScreenRect&) const = default;
};

class Platform {
public:
    static RuntimePlatform runtimePlatform();
    static void SetRuntimePlatform(RuntimePlatform platform);
    static bool IsAndroid() { return runtimePlatform() == RuntimePlatform::Android; }

    // Reachable over a local network by default on desktop.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // The device's interface language as a system-language id (English, 10, unless set).
    static int systemLanguage();
    static void SetSystemLanguage(int languageId);

    // The part of the screen clear of notches and rounded corners; the whole screen unless set.
    static ScreenRect safeArea();
    static void SetSafeArea(const ScreenRect& area);
    static void ClearSafeArea();

    // Back to the desktop defaults (tests).
    static void Reset();
};

}  // namespace Engine
