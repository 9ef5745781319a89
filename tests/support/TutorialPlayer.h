#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "save/TutorialStep.h"

namespace Brenlow::UI {
class UITutorialWindow;
}

namespace TestSupport {

// A new player who does what the tutorial shows, in a test that runs the real game: reads the overlay
// and the world guide hand and says where to tap, in screen pixels from the bottom left.
//
//   TutorialPlayer player;
//   if (auto tap = player.Where()) kit.Tap(tap->screen);
class TutorialPlayer {
public:
    struct Tap {
        enum class Kind { Dialog, Button, MapObject, Anywhere };
        Kind kind = Kind::Dialog;
        Engine::Vector2 screen;
        std::string what;  // the button's name, or the map object's path below the floor
    };

    // Where the overlay asks for a tap now; none while it shows nothing to tap (a camera move, a mask, a
    // timed wait) or is not shown.
    std::optional<Tap> Where() const;

    // The overlay while it is shown, else null.
    static Brenlow::UI::UITutorialWindow* Overlay();
    // The step whose routine runs on the shown overlay; None when none does.
    static TutorialStep Running();
    // The world guide hand's screen point when it is shown.
    static std::optional<Engine::Vector2> HandOnScreen();
    // Where the shown hand's fingertip is drawn this frame, on the map and on the screen.
    static std::optional<Engine::Vector3> FingertipOnMap();
    static std::optional<Engine::Vector2> FingertipOnScreen();
    // Where the overlay's click hand over a button has its fingertip drawn, when it is shown.
    static std::optional<Engine::Vector2> ClickHandFingertipOnScreen();

private:
    // A tap where the hand's fingertip is drawn.
    static std::optional<Tap> TapOnFingertip();
};

}  // namespace TestSupport
