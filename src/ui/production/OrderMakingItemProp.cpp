/*
 * Shows how far one good of an order has come, as "made/wanted" text and a bar. SetInfo sets the
 * icon and hands the numbers to ChangeNum, which can also be called alone when only the progress
 * moves.
 */
#include "ui/production/OrderMakingItemProp.h"

#include "core/StringFormat.h"
#include "media/SpriteManager.h"
#include "ui/production/OrderItemProp.h"

namespace Brenlow::UI {

std::string OrderMakingItemProp::GetPropIconName() const {
    return OrderItemProp::IconName(propID);
}

void OrderMakingItemProp::SetInfo(int id, int max, int num, bool greyed) {
    propID = id;
    propMax = max;
    propNum = num;
    disabled = greyed;
    if (m_Icon) m_Icon->SetSprite(SpriteManager::GetOrderIconSprite(GetPropIconName()));
    ChangeNum(num, max, greyed);
}

void OrderMakingItemProp::ChangeNum(int num, int max, bool greyed) {
    propNum = num;
    propMax = max;
    disabled = greyed;
    if (m_ProcessText) m_ProcessText->SetText(StringFormat::Format("{0}/{1}", num, max));
    // A line that wants nothing shows an empty bar rather than dividing by zero.
    const float fill = max > 0 ? static_cast<float>(num) / static_cast<float>(max) : 0.0f;
    if (m_DisableImg) m_DisableImg->gameObject()->SetActive(greyed);
    if (m_ProcessImg) m_ProcessImg->gameObject()->SetActive(!greyed);
    // Only the bar of the current look is filled; 3 made of 12 wanted gives 0.25. The other bar
    // keeps its old fill until ChangeNum runs with the other greyed value.
    Engine::UI::Image* bar = greyed ? m_DisableProcessImg.Get() : m_ProcessImg.Get();
    if (bar) bar->SetFillAmount(fill);
}

}  // namespace Brenlow::UI
