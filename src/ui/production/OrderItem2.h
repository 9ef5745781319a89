#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "save/OrderInfo.h"
#include "ui/production/OrderRowBase.h"

namespace Brenlow::UI {

class UIReceptionWindow;

// One order in the older reception window (row template "OrderItem2"): the portrait and value, and by
// state the goods in production (greyed while another order goes first), the reward button, or, for a
// seated guest, the goods wanted with the guest's patience running down and the buttons to send the guest
// away or to serve the order first for diamonds. Taller while the guest waits.
class OrderItem2 : public OrderRowBase {
public:
    static constexpr const char* Template = "OrderItem2";

    Engine::Vector2 waiting{970.0f, 435.0f};
    Engine::Vector2 special{970.0f, 280.0f};
    Engine::Ref<Engine::UI::RectTransform> m_self;
    Engine::Ref<Engine::UI::Image> m_CountDownCover;
    Engine::Ref<Engine::UI::Image> m_CountDownProcessImg;
    Engine::Ref<Engine::UI::Text> m_CountDownText;
    Engine::Ref<Engine::GameObject> m_OrderList;
    Engine::Ref<Engine::UI::Button> m_CancelBtn;
    Engine::Ref<Engine::UI::Button> m_PriorityBtn;

    template <class V>
    void Fields(V& v) {
        RowFields(v);
        v("waiting", waiting);
        v("special", special);
        v("m_self", m_self);
        v("m_CountDownCover", m_CountDownCover);
        v("m_CountDownProcessImg", m_CountDownProcessImg);
        v("m_CountDownText", m_CountDownText);
        v("m_OrderList", m_OrderList);
        v("m_CancelBtn", m_CancelBtn);
        v("m_PriorityBtn", m_PriorityBtn);
    }

    void Awake() override;

    void Init(OrderInfo& info, UIReceptionWindow* owner);
    // The guest's patience at `now` (Unix seconds); past it the row goes to the end of the list and hides.
    void Tick(int64_t now);
    void DisabledAll() override;
    void ShowCompleteData() {}
    void RewardBtnOnClick() override;
    void PriorityBtnOnClick();
    void CancelBtnOnClick();

protected:
    void ShowState(const OrderInfo& info) override;

private:
    void Hide();

    UIReceptionWindow* window = nullptr;
};

}  // namespace Brenlow::UI
