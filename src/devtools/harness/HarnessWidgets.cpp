/*
 * Builds UI objects in code from one primitive: Node makes a rectangle, Fill and Grid each add a
 * component to it, and Label and Button start from Node and add their own. Nothing is stored here,
 * so a caller that wants to update a widget later keeps the returned pointer. The setters at the
 * end accept null, so optional widgets need no check at the call.
 */
#include "devtools/harness/HarnessWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"

namespace Brenlow::UI::HarnessWidgets {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using namespace Engine::UI;

RectTransform* Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    // Both anchors sit on one point, so the size delta is the full size, and the shared pivot
    // makes the position an edge or corner offset. With {0, 1} and {0, -10} the top left corner
    // lies 10 units below the parent's.
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Engine::UI::Image* Fill(RectTransform* rt, Color color, bool raycast) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

Text* Label(Transform* parent, const std::string& name, int fontSize, Vector2 position, Vector2 size,
            Color ink) {
    RectTransform* rt = Node(name, parent, {0.5f, 1.0f}, position, size);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(ink);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    text->SetVerticalOverflow(Engine::VerticalWrapMode::Truncate);
    // A label can lie over its button, so it must let pointer hits through to the image below.
    text->SetRaycastTarget(false);
    return text;
}

Engine::UI::Button* Button(Transform* parent, const std::string& name, const std::string& label, int fontSize,
                           Vector2 position, Vector2 size, Color color) {
    RectTransform* rt = Node(name, parent, {0.5f, 1.0f}, position, size);
    Engine::UI::Image* image = Fill(rt, color, true);
    auto* button = rt->gameObject()->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(image);
    // Without a transition the button leaves the image's colour alone, so the colour can show
    // state.
    button->SetTransition(Transition::None);
    if (!label.empty()) {
        Text* text = Label(rt, "Label", fontSize, {0.0f, 0.0f}, size, DarkInk);
        text->SetText(label);
    }
    return button;
}

void Grid(RectTransform* rt, Vector2 cell, Vector2 spacing, int columns) {
    auto* grid = rt->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing(spacing);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
}

// A null button gives null, which SetColor accepts, so the two chain without a check.
Engine::UI::Image* ImageOf(Engine::UI::Button* button) {
    return button ? button->GetComponent<Image>() : nullptr;
}

void SetText(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetColor(Graphic* graphic, Color color) {
    if (graphic) graphic->SetColor(color);
}

}  // namespace Brenlow::UI::HarnessWidgets
