#pragma once

#include "support/GameRun.h"

namespace Brenlow::Game {
class Reception;
}

namespace TestSupport {

// The real game on the second level with its saws built and its product storages stocked, so the guests
// walking by bring orders.
//
//   class DeskScenario : public TestSupport::BusyReceptionRun {};
//   TEST_F(DeskScenario, ...) { ASSERT_NO_FATAL_FAILURE(Start()); ... Desk() ... }
class BusyReceptionRun : public GameRun {
protected:
    void Start();
    // The second level's desk.
    static Brenlow::Game::Reception* Desk();
};

}  // namespace TestSupport
