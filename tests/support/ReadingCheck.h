#pragma once

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace TestSupport {

// What stops a reader in a window as the screen draws it now, one line each:
// - two texts, or a text and an icon, whose drawn glyphs overlap (after alignment, direction, best fit
//   and masks; a text drawn on its own picture, a child of it, is meant to be);
// - a text drawn below 24 px or below 70% of the size it asks for (best fit squeezing it);
// - a text whose ink stands out from the pixels behind it by less than 3:1 (WCAG 2's large-text contrast):
//   the screen at its glyphs' inner pixels against the same pixels drawn without any text;
// - a line of a text that starts inside a word ("Holzfällergewi/nn", "回/来"): words as ICU's word
//   boundaries of the shown language part them, a no-break space or a joiner holding its neighbours in one;
// - a text showing a placeholder left unfilled ("{0}", "{1:F2}", "%s");
// - a text whose glyphs leave the frame painted behind it or sit on its outline: the frame is the topmost
//   image behind the text's middle, its inside what that image paints in the colour it has there;
// - anything of the window drawn over a control a player taps (an interactable button, toggle or slider)
//   and reaching past it, and a text running under one; what lies wholly inside the control is its own,
//   and the guide's hand lies on the control it points at;
// - a value read before its label in a right-to-left row (support/RtlReadingOrder.h).
//
//   auto problems = ReadingCheck::Check(*window->gameObject(), "WindowID_Shop");
//
// Icons are images drawn whole (not sliced, tiled or filled) with a sprite, and skeletons (the guide's hand).
// Sizes and covered controls are left out while buttons are held down, since the press shrinks them for a
// moment.
class ReadingCheck {
public:
    static constexpr float kMinPixels = 24.0f;
    static constexpr float kMinShare = 0.7f;
    static constexpr float kMinContrast = 3.0f;

    struct Options {
        bool sizes = true;
        bool controls = true;  // what is drawn over controls (a held button shrinks under its neighbours)
    };
    static std::vector<std::string> Check(const Engine::GameObject& root, const std::string& where,
                                          Options options);
    static std::vector<std::string> Check(const Engine::GameObject& root, const std::string& where) {
        return Check(root, where, Options{});
    }
};

}  // namespace TestSupport
