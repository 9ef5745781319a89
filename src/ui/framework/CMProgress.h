#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// An area window's level bar: the current value, a lighter layer for the value after the next step,
// and an optional label.
class CMProgress : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> m_CurProgressImg;
    Engine::Ref<Engine::UI::Image> m_NextProgressImg;  // may be absent
    Engine::Ref<Engine::UI::Text> m_ProgressText;      // may be absent

    // max > 0. The next layer shows while cur < max and next > 0; the label while `des` is not empty.
    void SetInfo(int cur, int max, int next, const std::string& des);

    template <class V>
    void Fields(V& v) {
        v("m_CurProgressImg", m_CurProgressImg);
        v("m_NextProgressImg", m_NextProgressImg);
        v("m_ProgressText", m_ProgressText);
    }
};

}  // namespace Brenlow::UI
