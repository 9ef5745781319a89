/*
 * Switches a row of children between its template layout and a mirror image of it as the language
 * changes. OnEnable registers the listener and applies the current language, and each callback
 * leads to Mirror. The first mirroring saves the children's placement, and later passes work from
 * those saved values.
 */
#include "lang/RtlRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lang/GlobalManager.h"

RtlRow::~RtlRow() {
    GlobalManager::RemoveLangCallback(this);
}

bool RtlRow::RightToLeft(int languageId) {
    return languageId == 1;  // Arabic
}

void RtlRow::OnEnable() {
    GlobalManager::AddLangCallback(this);
    OnLangChange(GlobalManager::CurrentLanguage());
}

void RtlRow::OnDisable() {
    GlobalManager::RemoveLangCallback(this);
}

void RtlRow::OnLangChange(int lang) {
    Mirror(RightToLeft(lang));
}

void RtlRow::Mirror(bool on) {
    // Slider direction and text alignment are flipped from their present value, not restored from
    // placed_, so a second pass with the same state would turn them back.
    if (on == mirrored_) return;
    // mirrored_ starts false, so the first pass to get here is a mirroring one and finds the
    // template's placement still untouched.
    if (placed_.empty()) {
        for (size_t i = 0; i < gameObject()->childCount(); ++i)
            if (auto* rt = Engine::UI::RectTransform::Of(gameObject()->child(i)))
                placed_.push_back({rt, rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->anchoredPosition(),
                                   rt->localScale()});
    }
    using Direction = Engine::UI::Slider::Direction;
    for (const Placed& p : placed_) {
        if (Engine::UI::Slider* slider = p.rect->gameObject()->GetComponent<Engine::UI::Slider>()) {
            const Direction d = slider->direction();
            if (d == Direction::LeftToRight || d == Direction::RightToLeft)
                slider->SetDirection(d == Direction::LeftToRight ? Direction::RightToLeft
                                                                 : Direction::LeftToRight);
        }
        if (!beside.empty() && p.rect->gameObject()->name() == beside)
            if (Engine::UI::Text* text = p.rect->gameObject()->GetComponent<Engine::UI::Text>()) {
                const int anchor = static_cast<int>(text->alignment()), column = anchor % 3;
                // The remainder is the column: 3 becomes 3 - 0 + 2 - 0 = 5, 5 becomes 3, and the
                // middle column stays.
                if (column != 1)
                    text->SetAlignment(static_cast<Engine::TextAnchor>(anchor - column + 2 - column));
            }
        if (!on) {
            p.rect->SetLocalScale(p.scale);
            p.rect->SetAnchorMin(p.anchorMin);
            p.rect->SetAnchorMax(p.anchorMax);
            p.rect->SetPivot(p.pivot);
            p.rect->SetAnchoredPosition(p.position);
            continue;
        }
        // Min and max trade places so that min stays the smaller: 0.1 to 0.4 becomes 0.6 to 0.9.
        p.rect->SetAnchorMin({1.0f - p.anchorMax.x, p.anchorMin.y});
        p.rect->SetAnchorMax({1.0f - p.anchorMin.x, p.anchorMax.y});
        p.rect->SetPivot({1.0f - p.pivot.x, p.pivot.y});
        p.rect->SetAnchoredPosition({-p.position.x, p.position.y});
        if (p.rect->gameObject()->name() == "Arrow" && p.anchorMin.x == p.anchorMax.x) {
            // Drawn mirrored in its own place: turned about its middle.
            const float width = p.rect->sizeDelta().x, pivot = 1.0f - p.pivot.x;
            // With pivot 0, x 20 and width 10, the mirrored pivot is 1 and the middle lies at -20
            // + (0.5 - 1) * 10 = -25.
            p.rect->SetPivot({0.5f, p.pivot.y});
            p.rect->SetAnchoredPosition({-p.position.x + (0.5f - pivot) * width, p.position.y});
            p.rect->SetLocalScale({-p.scale.x, p.scale.y, p.scale.z});
        }
    }
    mirrored_ = on;
}
