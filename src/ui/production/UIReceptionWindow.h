#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/production/ReceptionWindowBase.h"

namespace Brenlow::UI {

struct OrderInfo;
class OrderItem2;

// An earlier reception window, kept beside UIReception2Window under the same id; the window table builds
// that id from the newer window's template, so nothing in play opens it (its template is
// "UIReceptionWindow"). One list without tabs of the seated guests, the orders in production and the
// finished ones (rows "OrderItem2"): the seated guests' patience runs down each second, a guest can be sent
// away or served first for diamonds, and a button opens the order-wait skip. It leaves the HUD as it is.
class UIReceptionWindow : public ReceptionWindowBase {
public:
    static constexpr const char* TemplateName = "UIReceptionWindow";

    Engine::Ref<Engine::GameObject> m_Empty;
    Engine::Ref<Engine::UI::Button> m_RecruitBtn;

    template <class V>
    void Fields(V& v) {
        ReceptionFields(v);
        v("m_Empty", m_Empty);
        v("m_RecruitBtn", m_RecruitBtn);
    }

    void InitWindowOnAwake() override;
    void OnUpdate(float at, float pt) override;
    void OnMMEvent(const AnimEndEvent& e) override;
    void OnMMEvent(const AnimStartEvent& e) override;

    // The reward tap, through OrderRewardAction: this order alone for its value while another is finished,
    // else all of them; then the list is rebuilt.
    void GetReward(OrderInfo& order);
    void RefreshOrderList();
    OrderItem2* GetOrderItem();
    void RecruitBtnOnClick();

    // Every row made so far, shown or hidden, in the order made; the shown row of an order.
    const std::vector<Engine::Ref<OrderItem2>>& Rows() const { return orderList; }
    OrderItem2* RowOf(const std::string& orderID) const;

protected:
    const char* RowTemplate() const override;
    void ShowRows() override { RefreshOrderList(); }

private:
    std::vector<Engine::Ref<OrderItem2>> orderList;
};

}  // namespace Brenlow::UI
