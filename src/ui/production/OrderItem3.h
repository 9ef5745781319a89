#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/OrderInfo.h"

namespace Brenlow::UI {

struct OrderInfo;
struct OrderRandomConfig;
class OrderItemProp;
class OrderMakingItemProp;
class UIReception2Window;

// One order in the reception window's orders tab (row template "OrderItem3"): the customer's portrait,
// the gold and fame it pays (times its multiple), and by its state the goods wanted, the goods in
// production with their progress, or the button that collects it. Rows are pooled by the window and
// filled again at every rebuild; an order cancelled or given up hides its row.
class OrderItem3 : public Engine::Component {
public:
    static constexpr const char* Template = "OrderItem3";

    Engine::Ref<Engine::UI::Image> m_HeadIcon;
    Engine::Ref<Engine::UI::Image> m_MakingImg;
    Engine::Ref<Engine::GameObject> m_NeedLabel;
    Engine::Ref<Engine::GameObject> m_OrderMaking;
    Engine::Ref<Engine::UI::Image> m_FameIcon;
    Engine::Ref<Engine::UI::Text> m_OrderPopularityText;
    Engine::Ref<Engine::UI::Text> m_OrderTotalValueText;
    Engine::Ref<Engine::UI::Button> m_RewardBtn;
    Engine::Ref<Engine::UI::Image> m_MultipleBG;
    Engine::Ref<Engine::UI::Image> m_MultipleTip;
    Engine::Ref<Engine::UI::Text> m_MultipleText;
    std::vector<Engine::Ref<OrderItemProp>> orderItems;
    std::vector<Engine::Ref<OrderMakingItemProp>> orderMakingItems;

    template <class V>
    void Fields(V& v) {
        v("m_HeadIcon", m_HeadIcon);
        v("m_MakingImg", m_MakingImg);
        v("m_NeedLabel", m_NeedLabel);
        v("m_OrderMaking", m_OrderMaking);
        v("m_FameIcon", m_FameIcon);
        v("m_OrderPopularityText", m_OrderPopularityText);
        v("m_OrderTotalValueText", m_OrderTotalValueText);
        v("m_RewardBtn", m_RewardBtn);
        v("m_MultipleBG", m_MultipleBG);
        v("m_MultipleTip", m_MultipleTip);
        v("m_MultipleText", m_MultipleText);
        v("orderItems", orderItems);
        v("orderMakingItems", orderMakingItems);
    }

    void Awake() override;

    void Init(OrderInfo& info, UIReception2Window* owner);
    void RefreshShow(const OrderInfo& info);
    UIOrderState State() const;
    void DisabledAll();
    void HideMultiple();
    void ShowMultiple();
    void RewardBtnOnClick();
    Engine::Transform* GetFameTransform() const;

    const std::string& ID() const { return id; }
    const OrderRandomConfig* OrderConfig() const { return orderConfig; }
    int64_t CountDown() const { return countDown; }

    // Fills the first slots with the order's goods, fill(slot, line), and hides the other slots; goods
    // beyond the slots are logged and left out.
    template <class Slot, class Fill>
    static void FillSlots(std::vector<Engine::Ref<Slot>>& slots, const OrderInfo& info, Fill fill);

private:
    std::string id;
    OrderInfo* order = nullptr;
    const OrderRandomConfig* orderConfig = nullptr;
    int64_t countDown = 0;
    UIReception2Window* window = nullptr;
};

template <class Slot, class Fill>
void OrderItem3::FillSlots(std::vector<Engine::Ref<Slot>>& slots, const OrderInfo& info, Fill fill) {
    const size_t lines = info.productList.size();
    if (lines > slots.size())
        Debuger::LogError(StringFormat::Format("Order row: order {0} has {1} goods; the row shows {2}",
                                               info.id.str(), lines, slots.size()));
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot* slot = slots[i].Get();
        if (!slot) continue;
        slot->gameObject()->SetActive(i < lines);
        if (i < lines) fill(*slot, info.productList[i]);
    }
}

}  // namespace Brenlow::UI
