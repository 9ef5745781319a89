/*
 * Fills a reward cell with a prop's sprite and its amount, passing gold and diamond amounts
 * through BigNum and showing other amounts exactly as given.
 */
#include "ui/production/PropItem.h"

#include "core/BigNum.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

void PropItem::SetInfo(int id, const std::string& num) {
    propID = id;
    if (m_Icon) m_Icon->SetSprite(PropsHelper::GetPropsSprite(id, 1));
    const bool currency = id == PropsHelper::PROPID_GOLD || id == PropsHelper::PROPID_DIAMOND;
    if (m_NumText) m_NumText->SetText(currency ? BigNum(num).ToString() : num);
}

}  // namespace Brenlow::UI
