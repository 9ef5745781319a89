#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/production/ReceptionWindowBase.h"

namespace Brenlow::UI {

struct OrderInfo;
class AutoOrder;
class OrderItem3;

// The reception (WindowID_Reception, template "UIReception2Window"), opened on one of two tabs by its
// ReceptionWindowContextData:
//   orders (openIndex 1)  one pooled row per order in production or finished, sorted by state and age,
//                         then the free order lines (a tap shows the reception) or the all-taken marker,
//                         and while no order is listed a line that more customers are coming;
//                         the planks and strips in stock above; a finished order's button collects it;
//   auto order (other)    the sales manager's panel (AutoOrder).
// Slides in from below once the row template has loaded, hides the HUD's side and bottom while it lives,
// and rebuilds on the reception's requests. While the auto-order tab shows it looks once a second whether
// a rented manager's hour is up.
class UIReception2Window : public ReceptionWindowBase {
public:
    Engine::Ref<Engine::GameObject> m_LeftBG;
    Engine::Ref<Engine::GameObject> m_RightBG;
    Engine::Ref<Engine::UI::Button> m_CloseBtn2;
    Engine::Ref<Engine::UI::Button> m_LeftBtn;
    Engine::Ref<Engine::UI::Button> m_RightBtn;
    Engine::Ref<Engine::GameObject> m_ManualOrder;
    Engine::Ref<Engine::UI::Button> m_EmptyBtn;
    Engine::Ref<Engine::UI::Text> m_EmptyBtnText;
    Engine::Ref<Engine::GameObject> m_Max;
    Engine::Ref<Engine::GameObject> m_NoOrder;
    Engine::Ref<AutoOrder> autoOrder;

    template <class V>
    void Fields(V& v) {
        ReceptionFields(v);
        v("m_LeftBG", m_LeftBG);
        v("m_RightBG", m_RightBG);
        v("m_CloseBtn2", m_CloseBtn2);
        v("m_LeftBtn", m_LeftBtn);
        v("m_RightBtn", m_RightBtn);
        v("m_ManualOrder", m_ManualOrder);
        v("m_EmptyBtn", m_EmptyBtn);
        v("m_EmptyBtnText", m_EmptyBtnText);
        v("m_Max", m_Max);
        v("m_NoOrder", m_NoOrder);
        v("autoOrder", autoOrder);
    }

    void InitWindowOnAwake() override;
    void RefreshText() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void OnUpdate(float at, float pt) override;
    void OnMMEvent(const AnimEndEvent& e) override;
    void OnMMEvent(const AnimStartEvent& e) override;

    // The reward tap, through OrderRewardAction: that order alone while two or more are finished, else all
    // at once; then the list is rebuilt.
    void GetReward(OrderInfo& order);
    void RefreshOrderList();
    void LeftBtnOnClick();
    void RightBtnOnClick();
    void EmptyBtnOnClick();
    void ADRewardAction();
    void TempHireAction();

    // For tutorial highlights.
    Engine::Transform* GetFameTransform() const;

    bool OrdersTabShown() const { return left; }
    // Every row made so far, shown or hidden, in the order made.
    const std::vector<Engine::Ref<OrderItem3>>& Rows() const { return orderList; }
    OrderItem3* FirstOrder() const { return firstOrder.Get(); }
    // The row showing that order, when one does.
    OrderItem3* RowOf(const std::string& orderID) const;

protected:
    const char* RowTemplate() const override;
    void TakeRecord(const ReceptionWindowContextData& record) override;
    // The chosen tab, switched on whichever showed before.
    void ShowRows() override;

private:
    OrderItem3* GetOrderItem();

    int openIndex = 1;
    std::vector<Engine::Ref<OrderItem3>> orderList;
    bool isOver = false;
    Engine::Ref<OrderItem3> firstOrder;
    bool left = false;
};

}  // namespace Brenlow::UI
