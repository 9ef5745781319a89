#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "events/window/ShowWindowData.h"
#include "events/window/WindowID.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowBase.h"

namespace TestSupport {

// Drives windows as a player would, in a test's own runtime (EngineTest):
//
//   TestSupport::WindowKit kit;                       // the UI canvas and its window manager
//   auto* shop = kit.Open<UIShopWindow>(WindowID::WindowID_Shop);   // through the asynchronous loader
//   kit.Tap(*shop, "Content/Close");                  // a scripted tap on that object's centre
//   EXPECT_THAT(kit.Texts(*shop), Contains("Shop"));
//   kit.Screenshot("UIShopWindow");                   // build/<preset>/window_shots/UIShopWindow.png
//   EXPECT_THAT(kit.CheckLayout(*shop), IsEmpty());   // every text fits, nothing off screen, no lost art
//
// Frames are stepped with the engine's deterministic clock (1/30 s each).
class WindowKit {
public:
    static constexpr float FrameSeconds = 1.0f / 30.0f;

    // Registers the UI's component types and instantiates the canvas template "UIPrefab/UIRoot".
    WindowKit();
    // Drives the windows of a running game (its own canvas and manager), for tests of the real program.
    explicit WindowKit(Brenlow::UI::UIManager& game);

    Brenlow::UI::UIManager& manager() const;

    // Asks the manager for the window and steps frames until its template has loaded; the live window
    // afterwards, on its entrance's first frame (none when it did not open within `maxFrames`).
    Brenlow::UI::UIWindowBase* Open(WindowID id,
                                    std::optional<Brenlow::UI::ShowWindowData> data = std::nullopt,
                                    int maxFrames = 10);
    template <class T>
    T* Open(WindowID id, std::optional<Brenlow::UI::ShowWindowData> data = std::nullopt) {
        return dynamic_cast<T*>(Open(id, std::move(data)));
    }
    // The same, named for tests of the entrance itself.
    Brenlow::UI::UIWindowBase* Opening(WindowID id,
                                       std::optional<Brenlow::UI::ShowWindowData> data = std::nullopt,
                                       int maxFrames = 10);
    // Steps frames (at most `maxSeconds`) until the window's entrance has ended; false when it had not.
    bool WaitOpened(const Brenlow::UI::UIWindowBase& window, float maxSeconds = 3.0f) const;
    // The same for every shown window. The kit's taps wait so, as a player waits for a window to open.
    void WaitAllOpened() const;

    void Step(int frames = 1) const;
    // Steps whole frames covering `seconds`.
    void Wait(float seconds) const;
    // A press and release at a screen point (pixels from the bottom left), with the frames it takes.
    void Tap(Engine::Vector2 screen) const;
    // Taps the centre of the object at `path` below the window ("Content/Close"); false when there is
    // no such active object.
    bool Tap(const Brenlow::UI::UIWindowBase& window, const std::string& path) const;
    // The back key, as the game manager reads it (which needs the game's start-up to have run).
    void PressBack() const;

    // The texts of the window's active labels, in hierarchy order.
    std::vector<std::string> Texts(const Brenlow::UI::UIWindowBase& window) const;
    // The object's rectangle on the screen, in pixels from the bottom left.
    static Engine::Rect ScreenRect(const Engine::GameObject& object);

    // Writes the screen as it stands to <build>/window_shots/<name>.png (a name may hold a folder), without
    // the developers' frame-rate overlay; the file's path, empty when it could not be written.
    std::string Screenshot(const std::string& name) const;

    // What is wrong with the window's layout on the 1080 x 1920 reference screen, one line each: a text
    // that does not fit its rectangle, a visible graphic off the screen, an image without its sprite, a
    // label showing a text key instead of a text. Empty when all is well; works in any language.
    std::vector<std::string> CheckLayout(const Brenlow::UI::UIWindowBase& window) const;
    // What stops a reader in the window as the screen draws it now (support/ReadingCheck.h): glyphs running
    // into other glyphs or icons, texts drawn too small, texts too faint against what lies behind them,
    // words broken inside, glyphs past the frame behind them, placeholders left unfilled, anything drawn
    // over a control a player taps, and values read before their labels in right-to-left rows.
    // Draws a frame. While `HoldButtons` holds them down, sizes and covered controls are left out.
    std::vector<std::string> CheckReading(const Brenlow::UI::UIWindowBase& window) const;
    // Shows every interactable button of the window held down, as a finger on each would, without
    // clicking anything (their own press handlers do not run), and lets the press settle; false lets them go.
    void HoldButtons(const Brenlow::UI::UIWindowBase& window, bool down);

private:
    Engine::Ref<Brenlow::UI::UIManager> manager_;
    bool holding_ = false;
};

}  // namespace TestSupport
