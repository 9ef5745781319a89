#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// A good of an order in production: its icon, "made/wanted" and a progress bar, greyed while another
// order goes first.
class OrderMakingItemProp : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> m_ProcessImg;
    Engine::Ref<Engine::UI::Image> m_DisableImg;
    Engine::Ref<Engine::UI::Image> m_DisableProcessImg;
    Engine::Ref<Engine::UI::Text> m_ProcessText;
    Engine::Ref<Engine::UI::Image> m_Icon;

    int propID = 0;
    int propNum = 0;
    int propMax = 0;
    bool disabled = false;

    template <class V>
    void Fields(V& v) {
        v("m_ProcessImg", m_ProcessImg);
        v("m_DisableImg", m_DisableImg);
        v("m_DisableProcessImg", m_DisableProcessImg);
        v("m_ProcessText", m_ProcessText);
        v("m_Icon", m_Icon);
    }

    void SetInfo(int id, int max, int num, bool greyed);
    void ChangeNum(int num, int max, bool greyed);
    std::string GetPropIconName() const;
};

}  // namespace Brenlow::UI
