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

struct OrderRandomConfig;
class OrderItemProp;
class OrderMakingItemProp;

// What the order rows of the two reception windows share: the guest's portrait and the order's value, the
// wanted-goods and in-production slots, the production mark and the reward button. A refresh hides every
// part, then a finished order shows its reward button, an order cancelled or given up hides the row, and
// the row shows its own parts for the state (ShowState). Rows are pooled by their window and filled again
// at every rebuild.
class OrderRowBase : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> m_HeadIcon;
    Engine::Ref<Engine::UI::Image> m_MakingImg;
    Engine::Ref<Engine::UI::Text> m_OrderTotalValueText;
    Engine::Ref<Engine::GameObject> m_NeedLabel;
    Engine::Ref<Engine::UI::Button> m_RewardBtn;
    std::vector<Engine::Ref<OrderItemProp>> orderItems;
    std::vector<Engine::Ref<OrderMakingItemProp>> orderMakingItems;

    template <class V>
    void RowFields(V& v) {
        v("m_HeadIcon", m_HeadIcon);
        v("m_MakingImg", m_MakingImg);
        v("m_OrderTotalValueText", m_OrderTotalValueText);
        v("m_NeedLabel", m_NeedLabel);
        v("m_RewardBtn", m_RewardBtn);
        v("orderItems", orderItems);
        v("orderMakingItems", orderMakingItems);
    }

    void Awake() override;

    void RefreshShow(const OrderInfo& info);
    UIOrderState State() const;
    virtual void DisabledAll();
    virtual void RewardBtnOnClick() = 0;

    const std::string& ID() const { return id; }
    const OrderRandomConfig* OrderConfig() const { return orderConfig; }
    int64_t CountDown() const { return countDown; }

    // Fills the first slots with the order's goods, fill(slot, line), and hides the other slots; goods
    // beyond the slots are logged and left out.
    template <class Slot, class Fill>
    static void FillSlots(std::vector<Engine::Ref<Slot>>& slots, const OrderInfo& info, Fill fill);

protected:
    // Takes the order: its id, the portrait of its guest (an unknown look is logged under rowName), its
    // configuration row and the seconds left to its deadline.
    void Bind(OrderInfo& info, const char* rowName);
    // The row's own parts for an order that stays shown.
    virtual void ShowState(const OrderInfo& info) = 0;
    // The row's order while it is still finished and unpaid, when the click throttle lets a tap through
    // (a collect-all may have paid it meanwhile); else none.
    OrderInfo* TappedFinishedOrder() const;
    // The wanted goods with their counts.
    void ShowWanted(const OrderInfo& info);
    // The goods in production with their progress, greyed while another order goes first.
    void ShowMaking(const OrderInfo& info, bool greyed);

    static void SetActive(Engine::Component* c, bool on) {
        if (c) c->gameObject()->SetActive(on);
    }
    static void SetActive(const Engine::Ref<Engine::GameObject>& o, bool on) {
        if (o) o->SetActive(on);
    }

    std::string id;
    OrderInfo* order = nullptr;
    const OrderRandomConfig* orderConfig = nullptr;
    int64_t countDown = 0;
};

template <class Slot, class Fill>
void OrderRowBase::FillSlots(std::vector<Engine::Ref<Slot>>& slots, const OrderInfo& info, Fill fill) {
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
