#pragma once

#include <string>

#include "config/ManagerLevelConfig.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/AreaType.h"
#include "sim/ManagerHelper.h"

namespace Brenlow::UI {

// One bonus row of the manager window: a number now and at the next level ("+10%" for cash and speed,
// "+1" for workers and capacity), or the machine's look now and at the next level.
class ManagerEffect : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> m_LeftTitleText;
    Engine::Ref<Engine::Transform> m_Num;
    Engine::Ref<Engine::UI::Text> m_CurrentValue;
    Engine::Ref<Engine::UI::Text> m_NextValue;
    Engine::Ref<Engine::Transform> m_Skin;
    Engine::Ref<Engine::UI::Image> m_OriginIcon;
    Engine::Ref<Engine::UI::Image> m_TarIcon;

    template <class V>
    void Fields(V& v) {
        v("m_LeftTitleText", m_LeftTitleText);
        v("m_Num", m_Num);
        v("m_CurrentValue", m_CurrentValue);
        v("m_NextValue", m_NextValue);
        v("m_Skin", m_Skin);
        v("m_OriginIcon", m_OriginIcon);
        v("m_TarIcon", m_TarIcon);
    }

    // A number bonus. Equal values hide the next one (for as long as the window is open).
    void SetInfo(ManagerEffectType type, const std::string& titleStr, int currentValue, int nextValue);
    // A machine's look: the peeling sprites, or the plank or strip sprites by the cutting kind.
    void SetInfo(ManagerEffectType effectType, const std::string& titleStr, int originSkinID, int tarSkinID,
                 AreaType areaType, int subID);

    // The kind a bonus row names, Invaild for an unknown name.
    static ManagerEffectType EffectTypeOf(const std::string& name);
    // "+10%" for cash and speed, "+1" for workers and capacity; empty for the other kinds.
    static std::string ValueText(ManagerEffectType type, int value);
};

}  // namespace Brenlow::UI
