/*
 * Shows a count as bar fill and label. Init picks what changes at full, and Refresh applies it on
 * each call. Both tolerate unset parts.
 */
#include "ui/framework/ProgressItem.h"

#include <algorithm>

#include "core/StringFormat.h"
#include "engine/core/GameObject.h"

namespace Brenlow::UI {

void ProgressItem::Init(bool showMaxImg, Engine::Color maxTextColor) {
    _showMaxImg = showMaxImg;
    _changeMaxTextColor = true;
    _maxTextColor = maxTextColor;
    // Call this while the label has its normal colour, as that is what Refresh restores.
    if (auto* text = m_ProgressText.Get()) _originTextColor = text->color();
}

void ProgressItem::Init(bool showMaxImg) {
    _showMaxImg = showMaxImg;
    _changeMaxTextColor = false;
}

void ProgressItem::Refresh(int cur, int max) {
    auto* bar = m_ProgressValue.Get();
    // The casts avoid integer division: 3 of 4 fills 0.75, and 7 of 5 is capped at 1.
    if (bar) bar->SetFillAmount(std::min(1.0f, static_cast<float>(cur) / static_cast<float>(max)));
    auto* text = m_ProgressText.Get();
    if (text) text->SetText(StringFormat::Format("{0}/{1}", cur, max));
    // Fullness is read from the bar, so without one the row never counts as full.
    const bool full = bar && bar->fillAmount() >= 1.0f;
    if (_showMaxImg)
        if (auto* maxImg = m_ProgressMax.Get()) maxImg->gameObject()->SetActive(full);
    if (_changeMaxTextColor && text) text->SetColor(full ? _maxTextColor : _originTextColor);
}

}  // namespace Brenlow::UI
