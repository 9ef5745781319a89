#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// The state colours every harness panel shows.
struct TestColors {
    static constexpr Engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Engine::Color Yellow{1.0f, 0.921568632f, 0.015686275f, 1.0f};
    static constexpr Engine::Color Cyan{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr Engine::Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};
    static constexpr Engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color Gray{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
};

// The pieces the harness scene is built of, in code: rectangles, plain images, labels and buttons.
//
//   auto* box = HarnessWidgets::Node("Forest", parent, {0, 1}, {0, -10}, {340, 300});
//   Engine::UI::Text* title = HarnessWidgets::Label(box, "Title", 28, {0, -6}, {330, 36});
namespace HarnessWidgets {

// Panel backgrounds and label inks of the harness.
inline constexpr Engine::Color Paper{0.17f, 0.2f, 0.24f, 1.0f};
inline constexpr Engine::Color Ink{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Engine::Color DarkInk{0.08f, 0.09f, 0.11f, 1.0f};

// A rectangle below `parent`, anchored and pivoted at `anchor` (0..1 both ways) at `position` from it.
Engine::UI::RectTransform* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                Engine::Vector2 position, Engine::Vector2 size);
// A plain coloured image on the rectangle.
Engine::UI::Image* Fill(Engine::UI::RectTransform* rt, Engine::Color color, bool raycast = false);
// A one-line label of its own below `parent`, centred in its rectangle (anchored at the parent's top).
Engine::UI::Text* Label(Engine::Transform* parent, const std::string& name, int fontSize,
                        Engine::Vector2 position, Engine::Vector2 size, Engine::Color ink = Ink);
// A button with its coloured image and a centred label of its own; the image is the button's graphic.
Engine::UI::Button* Button(Engine::Transform* parent, const std::string& name, const std::string& label,
                           int fontSize, Engine::Vector2 position, Engine::Vector2 size, Engine::Color color);
// Lays the rectangle's shown children out in rows of `columns` cells from its top left.
void Grid(Engine::UI::RectTransform* rt, Engine::Vector2 cell, Engine::Vector2 spacing, int columns);
// The button's image (its state colour).
Engine::UI::Image* ImageOf(Engine::UI::Button* button);
// Sets a label's text when the label is there.
void SetText(Engine::UI::Text* text, const std::string& value);
void SetColor(Engine::UI::Graphic* graphic, Engine::Color color);

}  // namespace HarnessWidgets

}  // namespace Brenlow::UI
