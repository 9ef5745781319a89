#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace Brenlow::UI {

class UIWindowBase;

// An invisible cover over a window while it opens: a press that lands on the window before its entrance
// has ended is the cover's, so no button of the window takes it, not even when it is released after the
// window has come to rest. The entrance is what the window set moving as it was shown (the tweens that
// end, on its objects); a window that starts it a few frames later, once a part has loaded, is waited
// for as long. The cover goes the frame after the entrance has ended, or at once when there is none.
class OpeningShield : public Engine::Component,
                      public Engine::UI::IPointerDownHandler,
                      public Engine::UI::IPointerClickHandler {
public:
    static constexpr const char* ObjectName = "OpeningShield";
    // Frames in which a window may still start its entrance after it was shown.
    static constexpr int LateEntranceFrames = 2;

    // Covers the window, last among its children, in front of all it draws.
    static void Raise(UIWindowBase& window);
    // True while the window's cover is up.
    static bool IsOpening(const UIWindowBase& window);

    void Update() override;
    // Taken and dropped.
    void OnPointerDown(Engine::UI::PointerEventData&) override {}
    void OnPointerClick(Engine::UI::PointerEventData&) override {}

private:
    void Look();

    std::vector<Engine::TweenRef> entrance;
    int framesToLook = 0;
};

}  // namespace Brenlow::UI
