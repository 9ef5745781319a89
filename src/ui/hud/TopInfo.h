#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// The gold, diamond and fame counters at the top of the HUD and of the windows that carry the bar. It
// reads the balances itself; callers only say which counter changed.
class TopInfo : public Engine::Component {
public:
    static constexpr float PopScale = 1.15f;
    static constexpr int Digits = 2;

    Engine::Ref<Engine::UI::Text> m_GoldText;
    Engine::Ref<Engine::UI::Text> m_DiamondText;
    Engine::Ref<Engine::UI::Text> m_FameText;
    Engine::Ref<Engine::Transform> m_GoldIcon;
    Engine::Ref<Engine::Transform> m_DiamondIcon;
    Engine::Ref<Engine::Transform> m_FameIcon;  // switched off hides the fame counter

    template <class V>
    void Fields(V& v) {
        v("m_GoldText", m_GoldText);
        v("m_DiamondText", m_DiamondText);
        v("m_FameText", m_FameText);
        v("m_GoldIcon", m_GoldIcon);
        v("m_DiamondIcon", m_DiamondIcon);
        v("m_FameIcon", m_FameIcon);
    }

    // Gold and diamonds at once; with `showFame` the fame counter as RefreshFameShow does.
    void RefreshShow(bool showFame);
    // The counter shows the balance at once and pops to 1.3 and back, rewritten again at its peak.
    void RefreshGoldShow();
    void RefreshDiamondShow();
    // Fame stays hidden until the tutorial has shown it.
    void RefreshFameShow();

    Engine::Transform* GetGoldIconTransform() const { return m_GoldIcon.Get(); }
    Engine::Transform* GetDiamondIconTransform() const { return m_DiamondIcon.Get(); }
    Engine::Transform* GetFameIconTransform() const { return m_FameIcon.Get(); }

private:
    void WriteGold();
    void WriteDiamond();
};

}  // namespace Brenlow::UI
