#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Brenlow::Game {

class Guest;

// How the desk shows a guest: walking across, queueing, leaving, or not at all.
enum class GuestState { Free = 0, Queue = 1, Out = 2, Hide = 3 };
// How the desk shows a guest's order.
enum class OrderState { Create = 0, Waiting = 1, Producing = 2, Priority = 3, End = 4 };

// The desk's seat record of one guest.
struct GuestData {
    std::string id;  // the order id
    GuestState guestState = GuestState::Hide;
    OrderState orderState = OrderState::End;
    int index = -1;  // its spot in its queue, -1 for none
    Engine::Ref<Guest> guest;
};

}  // namespace Brenlow::Game
