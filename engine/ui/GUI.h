#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/text/TextLayout.h"

namespace Engine::UI {

struct GUIStyleState {
    Color textColor{1, 1, 1, 1};
};

// How immediate-mode labels and buttons look.
struct GUIStyle {
    int fontSize = 0;  // 0: 14 pixels
    FontStyle fontStyle = FontStyle::Normal;
    GUIStyleState normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;
};

// Immediate-mode drawing for developer displays: what is asked for during a frame is drawn over
// everything at that frame's end, and gone in the next. Rectangles are screen pixels with the origin at
// the top left and y down; a width or height of 0 leaves the text unclipped on that axis.
class GUI {
public:
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style = {});
    // A box with a centred label; true in the frame a press that began inside it is released inside it.
    static bool Button(const Rect& position, const std::string& text, const GUIStyle& style = {});
    // Items asked for in the current frame (for tests and diagnostics).
    static int queuedCount();
    // Drops the items asked for in the current frame: a picture drawn now shows the game without the
    // developer displays.
    static void DiscardQueued();
};

}  // namespace Engine::UI
