#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// One reward cell: a prop's small icon and its amount (gold and diamonds in their short number form).
class PropItem : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> m_Icon;
    Engine::Ref<Engine::UI::Text> m_NumText;

    template <class V>
    void Fields(V& v) {
        v("m_Icon", m_Icon);
        v("m_NumText", m_NumText);
    }

    void SetInfo(int propID, const std::string& num);
    int PropID() const { return propID; }

private:
    int propID = 0;
};

}  // namespace Brenlow::UI
