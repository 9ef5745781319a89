#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "scene/BaseControl.h"

class ReceptionAnimContext;

namespace Brenlow::UI {
struct OrderInfo;
}

namespace Brenlow::Game {

class Guest;
class Reception;

// The reception's control: plays the simulation's reception requests on the desk's guests and answers
// those it waits for, takes orders from tapped guests, and rebuilds the guests, the queue and the coin pile
// from the saved orders. It holds no order state of its own.
//
//   CreateOrder   a silhouette walks across; untouched to the end it is answered Uncomplete
//   EnterSeat     the guest of a taken order queues behind the last one
//   Producing     the guest moves to the counter and shows the order's progress
//   PreComplete   answered at once; the guest boards the order's truck and the trucks exchange
//   Complete      a coin on the pile
class ReceptionControl : public BaseControl {
public:
    explicit ReceptionControl(GameControl* gameControl);

    void OnMMEvent(const AnimStartEvent& e) override;
    void InitData() override;
    // Takes every tap on a guest; a guest offering an order is stopped, and its order taken at 200.
    bool OnClickTarget(BaseRes* res, Engine::Vector2 worldPos) override;

    void OnReceptionState(const std::shared_ptr<ReceptionAnimContext>& context);
    // The most orders the making set may hold, read at creation from the progression level's row.
    int maxGuestCount() const { return m_maxGuestCount; }

    // The orders of a set by the 64-bit value of their ids, ascending; an id that is no number is logged
    // and goes last.
    static std::vector<UI::OrderInfo*> SortById(OrderedMap<std::string, UI::OrderInfo>& orders);

private:
    void InitReceptionState();
    // Makes sure the desk can seat a guest for the order: makes one at a left-side point when it has none.
    void SupplyGuest(Reception& desk, const std::string& orderId);
    // The desk whose guests include the order's.
    Reception* FindDesk(const std::string& orderId) const;
    // After the order of a tapped guest was answered: a guest the seat check refused walks on, offering
    // its order again, and its walk ends in Uncomplete as an untouched one would.
    static void ResumeRefusedGuest(Reception& desk, Guest* guest, const std::string& orderId);
    // The order's guest walks off to the left side, its effects hidden.
    static void WalkOff(Reception& desk, const std::string& orderId);
    // The finished order's truck is loaded in its slot and leaves, and an empty one takes its place; with
    // the guest, the loaded truck first waits for it to board. Without a yard or slot the guest walks off.
    // The trade porter is freed at once while another slot is free, else once the new truck has parked.
    void TruckHandOver(Reception& desk, const std::string& orderId, const std::string& truckAreaID,
                       bool withGuest);

    int m_maxGuestCount = 0;
};

}  // namespace Brenlow::Game
