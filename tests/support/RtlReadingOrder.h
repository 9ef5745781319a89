#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace Engine {
class GameObject;
}

namespace TestSupport {

// The reading order of right-to-left rows. A label written in a right-to-left script (it ends with a
// colon: "المستوى التالي:") is read first, from the right, so its value stands on its left: a text on the
// same row that stands closer at its right than anything at its left is a value read before its label.
class RtlReadingOrder {
public:
    // A text as the screen draws it: its words, its glyphs' screen box, and what the report calls it.
    struct DrawnText {
        const Engine::GameObject* object = nullptr;
        std::string text;
        Engine::RectInt bounds;
        std::string quoted;
    };
    static std::vector<std::string> Check(const std::vector<DrawnText>& texts, const std::string& at);

    // Whether the text holds a right-to-left letter (Hebrew, Arabic and their presentation forms).
    static bool HoldsRightToLeftLetters(const std::string& utf8);
    // Whether the text is a label that a value follows: it ends with a colon, blanks after it left out.
    static bool IsLabel(const std::string& utf8);
};

}  // namespace TestSupport
