#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Brenlow::UI {

// Sets a panel's height to the heights of its listed children plus `offY`, when asked.
class VerticalSizeFitter : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> selfRT;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> childRTList;
    float offY = 0.0f;

    void FitSize();

    template <class V>
    void Fields(V& v) {
        v("selfRT", selfRT);
        v("childRTList", childRTList);
        v("offY", offY);
    }
};

}  // namespace Brenlow::UI
