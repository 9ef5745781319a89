#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "events/window/ShowWindowData.h"
#include "events/window/WindowID.h"

namespace Brenlow::UI {

// What the rules ask of the windows, the one way from the rules up to them: open a window with its
// record, show a tip, look up a text, ask whether a window may open, and give the tutorial its second.
// The game's windows answer (UIWindowDoor); headless rule tests put a NullWindowDoor in (WindowDoor).
//
//   WindowDoor::I().ShowTip("GE_tip_norecruit");
//   WindowDoor::I().OpenWindow(WindowID::WindowID_Offline, record);
class IWindowDoor {
public:
    virtual ~IWindowDoor() = default;

    // Opens the window by id with its record; none for a window that takes none.
    virtual void OpenWindow(WindowID id, std::shared_ptr<BaseWindowContextData> context) = 0;
    // The short tip window with the text of the key.
    virtual void ShowTip(const std::string& textKey) = 0;
    // A sliding tip on the HUD: the text and the amount beside it.
    virtual void AddMenuTip(const std::string& desc, const std::string& amount,
                            const Engine::Color& color) = 0;
    // The text of the key in the player's language.
    virtual std::string GetText(const std::string& textKey) const = 0;

    // Whether a window may open now (the opening throttle and ban); a true answer counts as an opening.
    virtual bool CanEnterWindow() = 0;
    virtual bool IsAnyWindowShowed() const = 0;
    // A tutorial step is guiding the player.
    virtual bool IsInTutorial() const = 0;
    // Once per second of play: the tutorial starts a step whose time has come.
    virtual void CheckTutorial() = 0;
};

}  // namespace Brenlow::UI
