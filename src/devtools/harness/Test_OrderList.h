#pragma once

#include <string>
#include <vector>

#include "devtools/harness/TestPanel.h"
#include "devtools/harness/Test_Order.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"

namespace Brenlow::UI {

// The waiting orders of the harness, one row each: a CreateOrder request takes a free row, an EnterSeat
// request frees the order's row, a LockedReception request shows a tip. It sends no answer itself.
class Test_OrderList : public TestPanel, public MMEventListener<AnimStartEvent> {
public:
    std::vector<Engine::Ref<Test_Order>> orderList;

    template <class V>
    void Fields(V& v) {
        v("orderList", orderList);
    }

    // The list below `parent`: a heading and `rows` free rows in as many columns as fit.
    static Test_OrderList* Create(Engine::Transform* parent, float width, float height, int rows);

    InitSlot Slot() const override { return InitSlot::OrderList; }
    void InitPanel() override { Init(); }
    void RefreshPanel() override { Refresh(); }

    void Init();
    // Every row again from the saved waiting orders.
    void Refresh();
    Test_Order* GetEmptyOrder();
    void HideOrder(const std::string& orderID);
    void OnMMEvent(const AnimStartEvent& e) override;
};

}  // namespace Brenlow::UI
