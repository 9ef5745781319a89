/*
 * Declares the ticket reveal, started through Show, whose overrides tell GachaRevealItem which
 * parts pop, what flies and how many. The number of fliers is capped separately from the number
 * counted.
 */
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/meta/GachaRevealItem.h"

namespace Brenlow::UI {

// The ticket reveal of the gacha: the counter counts every ticket won while at most ten tickets fly into
// it, at 0.8 of the template's size.
class MTAnimItem : public GachaRevealItem {
public:
    // Shared by PoppedScale and FlierScale, so the ticket part and the fliers get the same factor.
    static constexpr float beilv = 0.8f;
    static constexpr int MaxFliers = 10;

    Engine::Ref<Engine::UI::Text> m_TitleText;
    Engine::Ref<Engine::UI::Image> m_Icon;
    Engine::Ref<Engine::UI::Text> m_NumText;
    Engine::Ref<Engine::Transform> m_Ticket;
    Engine::Ref<Engine::UI::Image> m_TicketIcon;
    Engine::Ref<Engine::UI::Text> m_TicketNumText;

    // Hands v each widget reference with its name; a new widget field needs a line here to be
    // visited.
    template <class V>
    void Fields(V& v) {
        v("m_TitleText", m_TitleText);
        v("m_Icon", m_Icon);
        v("m_NumText", m_NumText);
        v("m_Ticket", m_Ticket);
        v("m_TicketIcon", m_TicketIcon);
        v("m_TicketNumText", m_TicketNumText);
    }

    void Show(int num, int originNum);

protected:
    std::vector<Engine::Transform*> PoppedParts() const override;
    // Index 2 is m_Ticket in the list PoppedParts returns; reordering that list means changing
    // this test too.
    float PoppedScale(int index) const override { return index == 2 ? beilv : 1.0f; }
    void ShowCount(int count) override;
    void ShowEndValues() override;
    Engine::Routine CountUp() override;
    Engine::UI::Image* FlierTemplate() const override { return m_TicketIcon.Get(); }
    Engine::Transform* FlightFrom() const override { return m_Icon ? m_Icon->transform() : nullptr; }
    float FlierScale() const override { return beilv; }
    // 7 tickets won give 7 fliers and 250 give 10, while CountUp still steps through single
    // tickets.
    int FlierCount() const override { return _addNum < MaxFliers ? _addNum : MaxFliers; }
};

}  // namespace Brenlow::UI
