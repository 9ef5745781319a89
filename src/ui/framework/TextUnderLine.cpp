/*
 * Builds a text of underscores, or reuses the one it has, stretches it over the target text's
 * rect, shifts it down, then picks the number of underscores from the two measured widths.
 */
#include "ui/framework/TextUnderLine.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Brenlow::UI {

using Engine::UI::RectTransform;
using Engine::UI::Text;

void TextUnderLine::CreatUnderLine() {
    Text* target = targetText.Get();
    if (!target) return;
    Text* line = underlineText.Get();
    // The target's look is copied only in this branch, so a later change of its colour or font
    // doesn't reach a line that already exists.
    if (!line) {
        Engine::GameObject* go = Engine::GameObject::Create(target->gameObject()->name() + "_underline");
        go->AddComponent<RectTransform>();
        line = go->AddComponent<Text>();
        line->SetColor(target->color());
        line->SetFontSize(target->fontSize());
        line->SetFontStyle(target->fontStyle());
        line->SetAlignment(target->alignment());
        line->SetLanguage(target->language());
        line->SetRaycastTarget(false);
        underlineText = line;
    }
    line->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    auto* rt = line->gameObject()->GetComponent<RectTransform>();
    rt->SetParent(target->transform(), false);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    rt->SetLocalScale({1, 1, 1});
    rt->SetAnchoredPosition({0, -Drop});

    // The text has to be a single underscore while w is measured. A target 100 wide with w = 12
    // gives lround(8.33) = 8, so 9 are written; a target of width 0 still gets 1.
    line->SetText("_");
    const float w = line->preferredWidth();
    const int n = w > 0.0f ? static_cast<int>(std::lround(target->preferredWidth() / w)) : 0;
    line->SetText(std::string(static_cast<size_t>(n) + 1, '_'));
}

}  // namespace Brenlow::UI
