#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// A bar with a "cur/max" label; at full it may show a marker image and recolour the label.
class ProgressItem : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> m_ProgressValue;  // filled image
    Engine::Ref<Engine::UI::Image> m_ProgressMax;    // shown at full
    Engine::Ref<Engine::UI::Text> m_ProgressText;

    // The label takes `maxTextColor` at full and its present colour below.
    void Init(bool showMaxImg, Engine::Color maxTextColor);
    void Init(bool showMaxImg);
    // max > 0.
    void Refresh(int cur, int max);

    template <class V>
    void Fields(V& v) {
        v("m_ProgressValue", m_ProgressValue);
        v("m_ProgressMax", m_ProgressMax);
        v("m_ProgressText", m_ProgressText);
    }

private:
    bool _showMaxImg = false;
    bool _changeMaxTextColor = false;
    Engine::Color _maxTextColor;
    Engine::Color _originTextColor;
};

}  // namespace Brenlow::UI
