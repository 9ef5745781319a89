#pragma once

namespace Engine {

// Settings the game sets and the window honours.
class Application {
public:
    static int targetFrameRate();  // -1: platform default
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();  // 0 off, 1 every vertical blank
    static void SetVSyncCount(int count);
    static bool isPlaying();
    static void Quit();  // asks the runtime to end after this frame
};

// The screen. The window back end fills in the real values; headless keeps these.
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static int refreshRate();
    static void SetRefreshRate(int hz);
};

}  // namespace Engine
