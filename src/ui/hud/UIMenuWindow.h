#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/BigNum.h"
#include "core/IUpdateable.h"
#include "engine/math/Rect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/hud/SpeedUpBtn.h"
#include "ui/hud/TopInfo.h"

// The HUD: the currency bar, the menu buttons and the floating "+gold" tip, over the map for the whole
// game. Opened by the facade once the map is in (UIOutManager::ShowMenu); 1 s after each showing it tells
// production the menu is up and runs the offline-earnings checks. The back key opens the exit dialog.
class UIMenuWindow : public Brenlow::UI::UIWindowBase,
                     public Brenlow::UI::IWindowAnimation,
                     public IUpdateable,
                     public MMEventListener<PropChangeEvent> {
public:
    static constexpr float showInterval = 1.0f;  // period of the gold-tip check
    static constexpr float LoadOverSeconds = 1.0f;
    static constexpr float GoldTipStartY = -120.0f;
    static constexpr int MineFieldLevel = 5;
    // While progress is not being saved the player is told so again after this long.
    static constexpr float SaveNoticeInterval = 60.0f;
    // A notice up for less than this was hidden before the player could read it.
    static constexpr float SaveNoticeGlance = 0.5f;

    Engine::Ref<Engine::UI::RectTransform> m_TopRoot;
    Engine::Ref<Engine::UI::RectTransform> m_DownRoot;
    Engine::Ref<Engine::UI::CanvasGroup> m_TopRootCG;
    Engine::Ref<Engine::UI::CanvasGroup> m_DownRootCG;
    Engine::Ref<Engine::UI::CanvasGroup> m_LeftRootCG;
    Engine::Ref<Engine::UI::CanvasGroup> m_RightRootCG;
    Engine::Ref<Brenlow::UI::TopInfo> m_TopInfo;
    Engine::Ref<Engine::UI::Button> m_GoldBtn;
    Engine::Ref<Engine::Transform> m_GoldIcon;
    Engine::Ref<Engine::Transform> m_FameIcon;
    Engine::Ref<Engine::UI::Button> m_DiamondBtn;
    Engine::Ref<Engine::Transform> m_DiamondIcon;
    Engine::Ref<Engine::UI::Button> m_PlayerInfoBtn;
    Engine::Ref<Engine::UI::Button> m_TaskBtn;
    Engine::Ref<Engine::UI::Button> m_ShopBtn;
    Engine::Ref<Engine::UI::Button> m_ManualBtn;
    Engine::Ref<Engine::UI::Button> m_OrderBtn;
    Engine::Ref<Engine::UI::Button> m_SettingBtn;
    Engine::Ref<Engine::UI::Button> m_ExtensionBtn;
    Engine::Ref<Engine::UI::Button> m_MineFieldBtn;
    Engine::Ref<Brenlow::UI::SpeedUpBtn> m_SpeedUp;
    Engine::Ref<Engine::Transform> m_GoldAddTipRoot;
    Engine::Ref<Engine::UI::RectTransform> m_GoldAddTip;
    Engine::Ref<Engine::UI::CanvasGroup> m_GoldAddTipCG;
    Engine::Ref<Engine::UI::Text> m_GoldAddTipText;
    Engine::Ref<Engine::UI::Button> m_TestBtn;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_TopRoot", m_TopRoot);
        v("m_DownRoot", m_DownRoot);
        v("m_TopRootCG", m_TopRootCG);
        v("m_DownRootCG", m_DownRootCG);
        v("m_LeftRootCG", m_LeftRootCG);
        v("m_RightRootCG", m_RightRootCG);
        v("m_TopInfo", m_TopInfo);
        v("m_GoldBtn", m_GoldBtn);
        v("m_GoldIcon", m_GoldIcon);
        v("m_FameIcon", m_FameIcon);
        v("m_DiamondBtn", m_DiamondBtn);
        v("m_DiamondIcon", m_DiamondIcon);
        v("m_PlayerInfoBtn", m_PlayerInfoBtn);
        v("m_TaskBtn", m_TaskBtn);
        v("m_ShopBtn", m_ShopBtn);
        v("m_ManualBtn", m_ManualBtn);
        v("m_OrderBtn", m_OrderBtn);
        v("m_SettingBtn", m_SettingBtn);
        v("m_ExtensionBtn", m_ExtensionBtn);
        v("m_MineFieldBtn", m_MineFieldBtn);
        v("m_SpeedUp", m_SpeedUp);
        v("m_GoldAddTipRoot", m_GoldAddTipRoot);
        v("m_GoldAddTip", m_GoldAddTip);
        v("m_GoldAddTipCG", m_GoldAddTipCG);
        v("m_GoldAddTipText", m_GoldAddTipText);
        v("m_TestBtn", m_TestBtn);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<Brenlow::UI::BaseWindowContextData> contextData) override;
    void RefreshText() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;
    void OnUpdate(float at, float pt) override;
    // Tells the camera how high the bottom bar (with the banner under it) stands on the screen.
    void LeaveBottomBarToTheMap();
    void OnMMEvent(const PropChangeEvent& e) override;

    // The back key: opens the exit dialog unless it is up; always handled.
    bool ReturnLogic();
    // Hidden parts are transparent and let touches through.
    void HideMenu(bool hideTopRoot, bool hideSideRoot, bool hideDownRoot);
    void ShowMenu();
    void EnableRaycasts(bool enable);
    // The manual button shows from progression level 2.
    void RefreshBtnShow();
    void ShowGoidFlyAnim(Engine::Vector2 fromScreen);
    void ShowStarFlyAnim(Engine::Vector2 fromScreen, Engine::Transform* animRoot);

    // Screen rectangles (y up) of what the HUD draws over the map: its top bar and each button shown.
    // Map labels under them or beside them would read as part of a button's label.
    std::vector<Engine::Rect> CoveredScreenRects() const;

    Brenlow::UI::SpeedUpBtn* GetSpeedUpBtn() const { return m_SpeedUp.Get(); }
    Engine::UI::Button* GetTaskBtn() const { return m_TaskBtn.Get(); }
    Engine::UI::Button* GetExtensionBtn() const { return m_ExtensionBtn.Get(); }
    Engine::UI::Button* GetShopBtn() const { return m_ShopBtn.Get(); }

    // Gold earned since the last "+gold" tip.
    const BigNum& PendingGoldTip() const { return tipNum; }
    bool GoldTipShowing() const { return goldTipShowing; }

    // Button handlers.
    void ShopBtnOnClick();
    void GoldBtnOnClick();
    void DiamondBtnOnClick();
    void TaskBtnOnClick();
    void ManualBtnOnClick();
    void SettingBtnOnClick();
    void ExtensionBtnOnClick();
    void MineFieldBtnOnClick();
    void PlayerInfoBtnOnClick();
    void OrderBtnOnClick();
    void TestBtnOnClick();

private:
    void LoadOver();
    void ShowGoldTip();
    // The tip that progress is not being saved: when the saves start failing, then every notice interval.
    void CheckSaveNotice(float pt);
    void AdaptNotch();
    void AdaptBanner();
    void Bind(Engine::UI::Button* button, void (UIMenuWindow::*handler)());
    void SetPart(Engine::UI::CanvasGroup* group, bool hidden);

    float timer = 0.0f;
    float saveNoticeTimer = 0.0f;  // until the next notice while saves fail; 0: at once
    float saveNoticeSeen = -1.0f;  // how long the notice asked for has been up; < 0: not watched
    Engine::TweenRef seq;
    Engine::TweenRef enter;
    bool goldTipShowing = false;
    BigNum tipNum;
};
