#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

// The developers' cheat window (debug builds only, from the HUD's test button): each button changes the
// running game at once through the simulation's helpers — goods, currencies, managers, tutorial, level,
// storages, trains — or flips a test switch of TestHelper. Confirmations are developer texts, not keys.
class UITestWindow : public UIWindowBase, public IWindowAnimation {
public:
    static constexpr int AddGoods = 20;
    static constexpr int PlankID = 101003;
    static constexpr int StripID = 101004;
    static constexpr int FreeGachaID = 180003;

    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    std::function<void()> hideAction;
    Engine::TweenRef enterTwn;
    float windowY = 0.0f;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_CloseBtn", m_CloseBtn);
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

    void CloseBtnOnClick();

    // The buttons, bound by name in the template (see Handler()).
    static void AddPeeledLog();
    void AddPlank();
    void AddStrip();
    void CompleteAllTutorial();
    void AddFame();
    void AddGold();
    void AddDiamond();
    void Extension();
    void ClearAllStorage();
    void BubbleInterval();
    void OverallInterval();
    void UseTestHarvestPlanter();
    void GetManagerFragment();
    void GetManagerTicket();
    void GetManagerGacha();
    void UseTestTempAutoOrder();
    void UseTestMineralProduceTime();
    void MinusTrainOrderRequire();
    void MinusTrainBackTime();

    // The handler a button of the template names, or none.
    static std::function<void(UITestWindow&)> Handler(const std::string& name);

private:
    static void Tip(const std::string& text);
    static void AddProduct(int itemID);
};

}  // namespace Brenlow::UI
