#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"
#include "sim/ManagerHelper.h"

namespace Brenlow::UI {

struct ManagerConfig;
struct ManagerSkinConfig;
class UIManagerWindow;

// One skin row of the manager window: the skin's picture and bonus, and a button to buy it (priced in
// tickets, diamonds or gold; bought, it is worn at once), to put it on, or to take it off. The UI item
// "ManagerSkinItem".
class ManagerSkinItem : public Engine::Component, public MMEventListener<PropChangeEvent> {
public:
    Engine::Ref<Engine::UI::Image> m_HeadIcon;
    Engine::Ref<Engine::UI::Text> m_EffectText;
    Engine::Ref<Engine::UI::Text> m_EffectTitleText;
    Engine::Ref<Engine::UI::Text> m_EffectValueText;
    Engine::Ref<Engine::UI::Button> m_UseBtn;
    Engine::Ref<Engine::UI::Button> m_TakeOffBtn;
    Engine::Ref<Engine::UI::Button> m_UnlockBtn;
    Engine::Ref<Engine::UI::Text> m_UnlockBtnText;
    Engine::Ref<Engine::UI::Image> m_Card;
    Engine::Ref<Engine::UI::Image> m_Diamond;
    Engine::Ref<Engine::UI::Image> m_Cash;

    const ManagerConfig* _config = nullptr;
    const ManagerSkinConfig* _skinConfig = nullptr;
    ManagerEffectType _effectType = ManagerEffectType::Invaild;
    UIManagerWindow* _window = nullptr;

    template <class V>
    void Fields(V& v) {
        v("m_HeadIcon", m_HeadIcon);
        v("m_EffectText", m_EffectText);
        v("m_EffectTitleText", m_EffectTitleText);
        v("m_EffectValueText", m_EffectValueText);
        v("m_UseBtn", m_UseBtn);
        v("m_TakeOffBtn", m_TakeOffBtn);
        v("m_UnlockBtn", m_UnlockBtn);
        v("m_UnlockBtnText", m_UnlockBtnText);
        v("m_Card", m_Card);
        v("m_Diamond", m_Diamond);
        v("m_Cash", m_Cash);
    }

    void Awake() override;
    void OnDestroy() override;

    void SetInfo(UIManagerWindow* window, const ManagerConfig* config, int skinID);
    void RefreshShow();
    // Whether the skin's price can be paid now.
    bool CheckUnlock() const;
    void UseBtnOnClick();
    void TakeOffBtnOnClick();
    void UnlockBtnOnClick();
    void OnMMEvent(const PropChangeEvent& e) override;

    int SkinID() const;
};

}  // namespace Brenlow::UI
