/*
 * Draws one ore line of a train order. Init picks the icon, draws the progress through RefreshData
 * and starts with the glow off; ShowAnim and HideAnim then switch the glow and the twinkle
 * together.
 */
#include "ui/production/TrainOrderItem.h"

#include <algorithm>
#include <string>

#include "core/ShownNumber.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

void TrainOrderItem::Init(int id, int curValue, int maxValue) {
    propID = id;
    // For any other prop id both icons stay as they were.
    if (id == PropsHelper::PROPID_COPPER_MINE || id == PropsHelper::PROPID_IRON_MINE) {
        const bool copper = id == PropsHelper::PROPID_COPPER_MINE;
        if (m_TongIcon) m_TongIcon->SetActive(copper);
        if (m_TieIcon) m_TieIcon->SetActive(!copper);
    }
    RefreshData(curValue, maxValue);
    if (m_EffectBG) m_EffectBG->SetActive(false);
    if (m_TwinkleAnim) m_TwinkleAnim->Init(1, 0.3f, 5, 50.0f, 0.5f);
}

void TrainOrderItem::RefreshData(int curValue, int maxValue) {
    // The bar is held between 0 and 1 while the text is not: 7 of 5 fills the bar but still reads
    // "7/5".
    const float fill =
        maxValue > 0 ? std::min(1.0f, static_cast<float>(curValue) / static_cast<float>(maxValue)) : 1.0f;
    if (m_ProgressValue) m_ProgressValue->SetFillAmount(std::max(0.0f, fill));
    if (m_ProgressMaxCover) m_ProgressMaxCover->gameObject()->SetActive(curValue >= maxValue);
    if (m_ProgressText)
        m_ProgressText->SetText(ShownNumber::Count(curValue) + "/" + ShownNumber::Count(maxValue));
}

void TrainOrderItem::ShowAnim() {
    // Animating() reads this object's active flag.
    if (m_EffectBG) m_EffectBG->SetActive(true);
    if (m_TwinkleAnim) m_TwinkleAnim->Show(true);
}

void TrainOrderItem::HideAnim() {
    if (m_EffectBG) m_EffectBG->SetActive(false);
    if (m_TwinkleAnim) m_TwinkleAnim->Hide();
}

}  // namespace Brenlow::UI
