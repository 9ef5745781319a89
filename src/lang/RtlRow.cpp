#include "lang/RtlRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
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
    if (on == mirrored_) return;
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
        if (p.rect->gameObject()->name() == "Arrow")
            p.rect->SetLocalScale({on ? -p.scale.x : p.scale.x, p.scale.y, p.scale.z});
        if (!on) {
            p.rect->SetAnchorMin(p.anchorMin);
            p.rect->SetAnchorMax(p.anchorMax);
            p.rect->SetPivot(p.pivot);
            p.rect->SetAnchoredPosition(p.position);
            continue;
        }
        p.rect->SetAnchorMin({1.0f - p.anchorMax.x, p.anchorMin.y});
        p.rect->SetAnchorMax({1.0f - p.anchorMin.x, p.anchorMax.y});
        p.rect->SetPivot({1.0f - p.pivot.x, p.pivot.y});
        p.rect->SetAnchoredPosition({-p.position.x, p.position.y});
    }
    mirrored_ = on;
}
