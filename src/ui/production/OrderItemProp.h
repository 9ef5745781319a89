#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// A wanted good of an order and its count, in a product slot of an order row.
class OrderItemProp : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> m_PropNumText;
    Engine::Ref<Engine::UI::Image> m_Icon;

    int propID = 0;
    int propMax = 0;

    template <class V>
    void Fields(V& v) {
        v("m_PropNumText", m_PropNumText);
        v("m_Icon", m_Icon);
    }

    void SetInfo(int id, int max);
    std::string GetPropIconName() const { return IconName(propID); }

    // The order icon of a good: planks and strips have one, any other good the empty name.
    static std::string IconName(int propID);
};

}  // namespace Brenlow::UI
