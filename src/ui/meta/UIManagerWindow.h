#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"
#include "sim/LevelUpAction.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/meta/ManagerWindowContextData.h"

namespace Brenlow::UI {

struct ManagerConfig;
struct ManagerDetailInfo;
struct ManagerLevelConfig;
struct ManagerSkinConfig;
class ManagerEffect;
class ManagerSkinItem;

// The console of one hired manager: its level and name, the bonuses it gives its area now and at the
// next level, its cards against those the next level needs, the diamonds and tickets held, a level-up
// for tickets and cards by LevelUpAction (a tip names the first shortfall, tickets before cards), one row per
// skin to buy, wear or take off, and the description pop-up. The window changes nothing itself: the manager
// rules do, and it redraws from the saved record. Middle site, sortID 1, slides up from below; the HUD's
// parts hide while it exists.
class UIManagerWindow : public UIWindowBase,
                        public IWindowAnimation,
                        public MMEventListener<PropChangeEvent> {
public:
    static constexpr const char* RowTemplate = "ManagerSkinItem";
    static constexpr float SlideSeconds = 0.1f;
    // A single bonus lifts the level-up button this far above its place.
    static constexpr float SingleBonusLift = 50.0f;

    Engine::Ref<Engine::UI::RectTransform> m_TopRoot;
    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::UI::Text> m_TicketNumText;
    Engine::Ref<Engine::UI::Text> m_DiamondNumText;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Button> m_CloseBtn2;
    Engine::Ref<Engine::UI::Text> m_TitleText;
    Engine::Ref<Engine::UI::Image> m_HeadBG;
    Engine::Ref<Engine::UI::Image> m_HeadIcon;
    Engine::Ref<Engine::UI::Button> m_DetailBtn;
    Engine::Ref<Engine::UI::Image> m_CardValueProcess;
    Engine::Ref<Engine::UI::Image> m_CardValueMaxCover;
    Engine::Ref<Engine::UI::Text> m_CardProgressText;
    Engine::Ref<Engine::UI::Image> m_CardIcon;
    Engine::Ref<Engine::UI::Button> m_LvUpBtn;
    Engine::Ref<Engine::UI::Text> m_LvUpBtnText;
    Engine::Ref<Engine::UI::Button> m_UnLvUpBtn;
    Engine::Ref<Engine::UI::Button> m_MaxLevelBtn;
    Engine::Ref<Engine::Transform> m_ContentRoot;
    Engine::Ref<Engine::UI::Image> m_DoubleEffectBG;
    Engine::Ref<Engine::UI::Image> m_DoubleEffectMaxBG;
    Engine::Ref<Engine::UI::Image> m_SingleEffectBG;
    Engine::Ref<Engine::UI::Image> m_SingleEffectMaxBG;
    Engine::Ref<Engine::UI::RectTransform> m_RightBG;
    std::vector<Engine::Ref<ManagerEffect>> m_EffectList;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_TopRoot", m_TopRoot);
        v("m_Container", m_Container);
        v("m_TicketNumText", m_TicketNumText);
        v("m_DiamondNumText", m_DiamondNumText);
        v("m_CloseBtn", m_CloseBtn);
        v("m_CloseBtn2", m_CloseBtn2);
        v("m_TitleText", m_TitleText);
        v("m_HeadBG", m_HeadBG);
        v("m_HeadIcon", m_HeadIcon);
        v("m_DetailBtn", m_DetailBtn);
        v("m_CardValueProcess", m_CardValueProcess);
        v("m_CardValueMaxCover", m_CardValueMaxCover);
        v("m_CardProgressText", m_CardProgressText);
        v("m_CardIcon", m_CardIcon);
        v("m_LvUpBtn", m_LvUpBtn);
        v("m_LvUpBtnText", m_LvUpBtnText);
        v("m_UnLvUpBtn", m_UnLvUpBtn);
        v("m_MaxLevelBtn", m_MaxLevelBtn);
        v("m_ContentRoot", m_ContentRoot);
        v("m_DoubleEffectBG", m_DoubleEffectBG);
        v("m_DoubleEffectMaxBG", m_DoubleEffectMaxBG);
        v("m_SingleEffectBG", m_SingleEffectBG);
        v("m_SingleEffectMaxBG", m_SingleEffectMaxBG);
        v("m_RightBG", m_RightBG);
        v("m_EffectList", m_EffectList);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void RefreshText() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;
    void OnMMEvent(const PropChangeEvent& e) override;

    void LoadComplete(const std::shared_ptr<Engine::GameObject>& res);
    void InitData();
    void RefreshLevelData();
    void RefreshHeadIcon();
    void RefreshBtnShow();
    void RefreshSkinList();
    void SetOnce();
    void RefreshItemBtnShow();
    ManagerSkinItem* GetSkinItem();
    Engine::UI::RectTransform* GetRightEffectBG() const { return m_RightBG.Get(); }

    void CloseBtnOnClick();
    void LvUpBtnOnClick();
    void UnLvUpBtnOnClick();
    void DetailBtnOnClick();

    // The tip of the first shortfall of the next level's price (tickets, then cards); empty when none.
    std::string ShortfallText() const;
    int ManagerID() const { return _managerID; }
    const std::vector<Engine::Ref<ManagerSkinItem>>& SkinRows() const { return _itemList; }

private:
    // The level-up action's answer for this manager.
    LevelUpQuote LevelUpOffer() const;

    int _managerID = 0;
    std::vector<Engine::Ref<ManagerSkinItem>> _itemList;
    ManagerDetailInfo* _info = nullptr;
    const ManagerConfig* _config = nullptr;
    const ManagerLevelConfig* _currentLevelConfig = nullptr;
    const ManagerLevelConfig* _nextLevelConfig = nullptr;
    const ManagerSkinConfig* _skinConfig = nullptr;
    Engine::TweenRef enterTwn;
    float windowY = 0.0f;
    float rectSizeY = 0.0f;
    std::shared_ptr<Engine::GameObject> resObj;
    Engine::Vector2 LvUpBtnOriginPosition;
};

}  // namespace Brenlow::UI
