/*
 * Fills a product slot with a good's count and the order icon that a static lookup by prop id
 * names.
 */
#include "ui/production/OrderItemProp.h"

#include "core/ShownNumber.h"
#include "media/SpriteManager.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

std::string OrderItemProp::IconName(int propID) {
    switch (propID) {
        case PropsHelper::PROPID_WOOD_PLANK:
            return "ic_muban_2";
        case PropsHelper::PROPID_WOOD_STRIP:
            return "ic_mutiao_2";
        default:
            return "";
    }
}

void OrderItemProp::SetInfo(int id, int max) {
    propID = id;
    propMax = max;
    if (m_PropNumText) m_PropNumText->SetText(ShownNumber::Count(propMax));
    // GetPropIconName reads the propID stored above, so the id must be set first.
    if (m_Icon) m_Icon->SetSprite(SpriteManager::GetOrderIconSprite(GetPropIconName()));
}

}  // namespace Brenlow::UI
