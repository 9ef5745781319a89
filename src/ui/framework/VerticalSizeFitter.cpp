/*
 * Adds up the children's heights and writes the total to the panel, leaving its width alone.
 */
#include "ui/framework/VerticalSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Brenlow::UI {

void VerticalSizeFitter::FitSize() {
    float sum = 0.0f;
    for (const auto& child : childRTList) {
        Engine::UI::RectTransform* rt = child.Get();
        if (!rt) continue;
        // Rebuilt first, so the height read below is current: 100 and 50 with offY 20 give 170.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        sum += rt->sizeDelta().y;
    }
    if (Engine::UI::RectTransform* self = selfRT.Get()) self->SetSizeDelta({self->sizeDelta().x, sum + offY});
}

}  // namespace Brenlow::UI
