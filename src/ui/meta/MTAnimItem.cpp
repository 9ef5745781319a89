/*
 * Shows the tickets won and counts the total up one by one, paced by time alone since there is no
 * bar to fill.
 */
#include "ui/meta/MTAnimItem.h"

#include "core/StringFormat.h"

namespace Brenlow::UI {

void MTAnimItem::Show(int num, int originNum) {
    if (m_NumText) m_NumText->SetText(StringFormat::Format("+{0}", num));
    Begin(num, originNum);
}

// The order matters: m_Ticket sits at index 2, which PoppedScale shrinks.
std::vector<Engine::Transform*> MTAnimItem::PoppedParts() const {
    return {m_TitleText ? m_TitleText->transform() : nullptr, m_Icon ? m_Icon->transform() : nullptr,
            m_Ticket.Get()};
}

void MTAnimItem::ShowCount(int count) {
    if (m_TicketNumText) m_TicketNumText->SetText(StringFormat::Format("{0}", count));
}

Engine::Routine MTAnimItem::CountUp() {
    // Splits one second among the tickets won: 50 tickets wait 0.02 s each.
    const float step = 1.0f / static_cast<float>(_addNum);
    while (_originNum < _tarNum) {
        co_await Engine::WaitForSeconds{step};
        ++_originNum;
        ShowCount(_originNum);
    }
}

void MTAnimItem::ShowEndValues() {
    _originNum = _tarNum;
    ShowCount(_tarNum);
}

}  // namespace Brenlow::UI
