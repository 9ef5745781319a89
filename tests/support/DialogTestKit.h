#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/window/ShowWindowData.h"
#include "support/EngineTest.h"
#include "support/WindowKit.h"

namespace TestSupport {

// A window test of the dialogs: the window kit on a fixed wall clock (the click throttle reads it), with
// the back key as the game manager hands it on, and a walk over every language that has a table.
class DialogTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps frames covering `seconds` and moves the wall clock on as far.
    void Wait(float seconds);
    // A tap on the object at `path` below the window, a second of wall clock after the last one.
    bool Tap(const Brenlow::UI::UIWindowBase& window, const std::string& path);
    // A stand-in of the HUD under the dialogs, as in the game: the back key returns to it.
    void ShowHud();
    // The back key: pops the back stack only while no window animates (the game manager's rule).
    void Back();
    static Brenlow::UI::ShowWindowData With(std::shared_ptr<Brenlow::UI::BaseWindowContextData> record);

    // Runs `open` in English and in every language with a table of its own, checks the layout of the
    // window it returns, closes it, and writes screenshots `name`_en and `name`_<code> of the language
    // whose texts run longest. Each check's problems are reported as test failures.
    void CheckEveryLanguage(const std::string& name, WindowID id,
                            const std::function<Brenlow::UI::UIWindowBase*()>& open);

    std::unique_ptr<WindowKit> kit;
};

}  // namespace TestSupport
