#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sim/MineLevelUpAction.h"
#include "ui/framework/PressingBtn.h"

namespace Brenlow::UI {

class UIMineralCaveWindow;
struct MinerConfig;
struct MinerLevelConfig;
struct MinerDetailInfo;

// One miner of the cave window: locked with its unlock price and a silhouette, unlocked with its level,
// dig speed now and at the next level and a hold-to-repeat level-up button, or at its top level. The row
// is as tall as its layout needs. The hire and the levels are MineLevelUpAction's, which the row asks and
// shows.
class MinerItem : public Engine::Component {
public:
    static constexpr float LockedH = 270.0f;
    static constexpr float UnlockH = 490.0f;
    static constexpr float MaxLvH = 420.0f;

    Engine::Ref<Engine::UI::RectTransform> m_SelfRT;
    Engine::Ref<Engine::UI::Image> m_HeadIcon;
    Engine::Ref<Engine::UI::Image> m_HeadShadow;
    Engine::Ref<Engine::UI::Text> m_NameText;
    Engine::Ref<Engine::UI::Text> m_AbilityText;
    Engine::Ref<Engine::UI::Button> m_UnlockBtn;
    Engine::Ref<Engine::UI::Text> m_UnlockBtnText;
    Engine::Ref<Engine::UI::Image> m_UnlockPropIcon;
    Engine::Ref<Engine::GameObject> m_NextLevel;
    Engine::Ref<PressingBtn> m_LvUpBtn;
    Engine::Ref<Engine::UI::Text> m_LvUpText;
    Engine::Ref<Engine::UI::Image> m_LvUpIcon;
    Engine::Ref<Engine::UI::Text> m_NextLevelText;
    Engine::Ref<Engine::UI::Text> m_LevelText;
    Engine::Ref<Engine::GameObject> m_LeveMax;
    Engine::Ref<Engine::UI::Text> m_LevelMaxText;

    template <class V>
    void Fields(V& v) {
        v("m_SelfRT", m_SelfRT);
        v("m_HeadIcon", m_HeadIcon);
        v("m_HeadShadow", m_HeadShadow);
        v("m_NameText", m_NameText);
        v("m_AbilityText", m_AbilityText);
        v("m_UnlockBtn", m_UnlockBtn);
        v("m_UnlockBtnText", m_UnlockBtnText);
        v("m_UnlockPropIcon", m_UnlockPropIcon);
        v("m_NextLevel", m_NextLevel);
        v("m_LvUpBtn", m_LvUpBtn);
        v("m_LvUpText", m_LvUpText);
        v("m_LvUpIcon", m_LvUpIcon);
        v("m_NextLevelText", m_NextLevelText);
        v("m_LevelText", m_LevelText);
        v("m_LeveMax", m_LeveMax);
        v("m_LevelMaxText", m_LevelMaxText);
    }

    void SetInfo(int caveID, int minerID, UIMineralCaveWindow* window);
    void RefreshShow();
    // The name and the speed lines in the current language.
    void RefreshText();
    Engine::UI::Button* GetUnlockBtn() const { return m_UnlockBtn.Get(); }

    void UnlockBtnOnClick();
    // Repeated while the button is held; stops as soon as the price is out of reach.
    void LvUpBtnOnClick();

    int MinerID() const { return _minerID; }
    bool IsMaxLevel() const { return isMaxLevel; }

private:
    void BindButtons();
    MineLevelUpTarget Target() const { return MineLevelUpTarget::Miner(_caveID, _minerID); }

    const MinerDetailInfo* _info = nullptr;
    int _caveID = 0;
    int _minerID = 0;
    const MinerConfig* _config = nullptr;
    const MinerLevelConfig* _currentConfig = nullptr;
    const MinerLevelConfig* _nextConfig = nullptr;
    UIMineralCaveWindow* _window = nullptr;
    bool isMaxLevel = false;
    bool bound = false;
};

}  // namespace Brenlow::UI
