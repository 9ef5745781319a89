#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/OrderInfo.h"
#include "ui/production/OrderRowBase.h"

namespace Brenlow::UI {

class UIReception2Window;

// One order in the reception window's orders tab (row template "OrderItem3"): the customer's portrait,
// the gold and fame it pays (times its multiple), and by its state the goods wanted, the goods in
// production with their progress, or the button that collects it. Rows are pooled by the window and
// filled again at every rebuild; an order cancelled or given up hides its row.
class OrderItem3 : public OrderRowBase {
public:
    static constexpr const char* Template = "OrderItem3";

    Engine::Ref<Engine::GameObject> m_OrderMaking;
    Engine::Ref<Engine::UI::Image> m_FameIcon;
    Engine::Ref<Engine::UI::Text> m_OrderPopularityText;
    Engine::Ref<Engine::UI::Image> m_MultipleBG;
    Engine::Ref<Engine::UI::Image> m_MultipleTip;
    Engine::Ref<Engine::UI::Text> m_MultipleText;

    template <class V>
    void Fields(V& v) {
        RowFields(v);
        v("m_OrderMaking", m_OrderMaking);
        v("m_FameIcon", m_FameIcon);
        v("m_OrderPopularityText", m_OrderPopularityText);
        v("m_MultipleBG", m_MultipleBG);
        v("m_MultipleTip", m_MultipleTip);
        v("m_MultipleText", m_MultipleText);
    }

    void Init(OrderInfo& info, UIReception2Window* owner);
    void DisabledAll() override;
    void HideMultiple();
    void ShowMultiple();
    void RewardBtnOnClick() override;
    Engine::Transform* GetFameTransform() const;

protected:
    void ShowState(const OrderInfo& info) override;

private:
    UIReception2Window* window = nullptr;
};

}  // namespace Brenlow::UI
