/*
 * Keeps frame-rate, vertical-sync, sleep and screen values in one process-wide record that the
 * static setters write and the getters read back. A setter changes the stored value and nothing
 * else here. isPlaying and Quit go to the runtime instead, and Quit does nothing when none exists.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
struct Settings {
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = Screen::SystemSetting;
    int width = 1080;
    int height = 1920;
    int refreshRate = 60;
};
Settings& settings() {
    static Settings s;
    return s;
}
}  // namespace

int Application::targetFrameRate() {
    return settings().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    settings().targetFrameRate = fps;
}
int Application::vSyncCount() {
    return settings().vSyncCount;
}
void Application::SetVSyncCount(int count) {
    // Negative counts are stored as 0: -1 reads back as 0, while 2 stays 2.
    settings().vSyncCount = count < 0 ? 0 : count;
}
bool Application::isPlaying() {
    return Runtime::Exists();
}
void Application::Quit() {
    if (Runtime::Exists()) Runtime::Current().Quit();
}

int Screen::sleepTimeout() {
    return settings().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    settings().sleepTimeout = timeout;
}
int Screen::width() {
    return settings().width;
}
int Screen::height() {
    return settings().height;
}
void Screen::SetResolution(int width, int height) {
    // Width and height change together or not at all.
    if (width > 0 && height > 0) {
        settings().width = width;
        settings().height = height;
    }
}
int Screen::refreshRate() {
    return settings().refreshRate;
}
void Screen::SetRefreshRate(int hz) {
    if (hz > 0) settings().refreshRate = hz;
}

}  // namespace Engine
