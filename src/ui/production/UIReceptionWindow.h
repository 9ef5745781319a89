#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IUpdateable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

struct OrderInfo;
class OrderItem2;

// An earlier reception window, kept beside UIReception2Window under the same id; the window table builds
// that id from the newer window's template, so nothing in play opens it (its template is
// "UIReceptionWindow"). One list without tabs of the seated guests, the orders in production and the
// finished ones (rows "OrderItem2"): the seated guests' patience runs down each second, a guest can be sent
// away or served first for diamonds, and a button opens the order-wait skip. It leaves the HUD as it is.
class UIReceptionWindow : public UIWindowBase,
                          public IWindowAnimation,
                          public IUpdateable,
                          public MMEventListener<AnimEndEvent>,
                          public MMEventListener<AnimStartEvent> {
public:
    static constexpr const char* TemplateName = "UIReceptionWindow";

    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Text> m_PlankNumText;
    Engine::Ref<Engine::UI::Text> m_StripNumText;
    Engine::Ref<Engine::Transform> m_QueueScroll;
    Engine::Ref<Engine::GameObject> m_Empty;
    Engine::Ref<Engine::UI::Button> m_RecruitBtn;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_CloseBtn", m_CloseBtn);
        v("m_PlankNumText", m_PlankNumText);
        v("m_StripNumText", m_StripNumText);
        v("m_QueueScroll", m_QueueScroll);
        v("m_Empty", m_Empty);
        v("m_RecruitBtn", m_RecruitBtn);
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
    void OnUpdate(float at, float pt) override;
    void OnMMEvent(const AnimEndEvent& e) override;
    void OnMMEvent(const AnimStartEvent& e) override;

    void LoadComplete(const std::shared_ptr<Engine::GameObject>& res);
    // With fewer than two finished orders all are collected; otherwise this one alone, for its value.
    void GetReward(OrderInfo& order);
    void RefreshOrderList();
    OrderItem2* GetOrderItem();
    void RecruitBtnOnClick();
    void CloseBtnOnClick();
    Engine::UI::Button* GetCloseBtn() const { return m_CloseBtn.Get(); }

    // Every row made so far, shown or hidden, in the order made; the shown row of an order.
    const std::vector<Engine::Ref<OrderItem2>>& Rows() const { return orderList; }
    OrderItem2* RowOf(const std::string& orderID) const;

private:
    std::string areaID;
    std::vector<Engine::Ref<OrderItem2>> orderList;
    std::function<void()> hideAction;
    Engine::TweenRef enterTwn;
    float windowY = 0.0f;
    float rectSizeY = 0.0f;
    float timer = 0.0f;
    std::shared_ptr<Engine::GameObject> resObj;
};

}  // namespace Brenlow::UI
