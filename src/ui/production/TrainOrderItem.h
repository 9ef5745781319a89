#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/TwinkleAnim.h"

namespace Brenlow::UI {

// One line of a train order: the ore's icon, a fill bar with "cur/max" and a cover once the line is
// full; while a cave's cart brings that ore, the line glows and twinkles.
class TrainOrderItem : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> m_ProgressValue;
    Engine::Ref<Engine::UI::Image> m_ProgressMaxCover;
    Engine::Ref<Engine::UI::Text> m_ProgressText;
    Engine::Ref<Engine::GameObject> m_EffectBG;
    Engine::Ref<Engine::GameObject> m_TieIcon;
    Engine::Ref<Engine::GameObject> m_TongIcon;
    Engine::Ref<TwinkleAnim> m_TwinkleAnim;

    template <class V>
    void Fields(V& v) {
        v("m_ProgressValue", m_ProgressValue);
        v("m_ProgressMaxCover", m_ProgressMaxCover);
        v("m_ProgressText", m_ProgressText);
        v("m_EffectBG", m_EffectBG);
        v("m_TieIcon", m_TieIcon);
        v("m_TongIcon", m_TongIcon);
        v("m_TwinkleAnim", m_TwinkleAnim);
    }

    void Init(int propID, int curValue, int maxValue);
    // The fill is cur/max, at most full; a line of no size (a damaged save) reads full.
    void RefreshData(int curValue, int maxValue);
    void ShowAnim();
    void HideAnim();

    int PropID() const { return propID; }
    bool Animating() const { return m_EffectBG && m_EffectBG->activeSelf(); }

private:
    int propID = 0;
};

}  // namespace Brenlow::UI
