#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "events/AnimEndEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "save/OrderInfo.h"
#include "scene/service/Guest.h"
#include "support/ReceptionTest.h"

namespace Brenlow::Game {
class GamePrefabs;
class Reception;
class ReceptionControl;
class TransportArea;
}  // namespace Brenlow::Game

namespace TestSupport {

// The reception's rules (ReceptionTest, production held) under a scene root that holds only the
// reception control: the desk "reception_01" at (20, 20) on an open 40 x 40 walking grid, with the shipped
// actor templates loaded. Its points, in the desk's own space: the left side at x -15, the right side at
// x +15 (both on y -5), the counter spot 0 at (0, -2) and spots 1 to 4 every 2 units to the left of it,
// two priority spots at the right. The truck yard TruckYard at (30, 20) has one parking slot. The bus reaches
// the control as in the game, so the simulation's reactions to its answers come back to it.
//
//   class DeskTest : public TestSupport::ReceptionFloor {};
//   TEST_F(DeskTest, ...) { auto& o = AddMaking("5", UIOrderState::Producing); Restore(); ... }
class ReceptionFloor : public ReceptionTest {
protected:
    static constexpr int Spots = 5;
    static constexpr float Frame = 1.0f / 30.0f;
    // The longest walk on the floor: the 30 units from side to side at the slowest guest's pace, and a
    // second.
    static constexpr float CrossSeconds = 30.0f / (5.0f * Brenlow::Game::Guest::MapSpeedRatio) + 1.0f;

    ReceptionFloor();
    ~ReceptionFloor() override;

    void SetUp() override;
    void TearDown() override;

    // Makes the control (reading the seat cap of that moment) and, with `restore`, restores the saved
    // orders as the scene's start does.
    void MakeControl(bool restore = true);
    // A walking customer's order in the waiting set, and an order in the making set, each with a guest look.
    Brenlow::UI::OrderInfo& Walker(const std::string& id,
                                   Brenlow::UI::UIOrderState state = Brenlow::UI::UIOrderState::WalkingOrder);
    Brenlow::UI::OrderInfo& Seated(const std::string& id,
                                   Brenlow::UI::UIOrderState state = Brenlow::UI::UIOrderState::Wait);
    // A request about an order, as the simulation sends it.
    std::shared_ptr<ReceptionAnimContext> Request(ReceptionAnimType type, Brenlow::UI::OrderInfo* order,
                                                  const std::string& areaID = ReceptionID);
    void Send(const std::shared_ptr<ReceptionAnimContext>& request);
    // Runs the game for that long at 30 frames a second, timing the answers.
    void Run(float seconds);
    // Taps the guest `taps` times in one frame, as the scene root passes taps on.
    void Tap(Brenlow::Game::Guest* guest, int taps = 1);
    // Puts new guests from the shipped template into the desk's idle pool.
    void AddIdleGuests(int count);

    Brenlow::Game::Guest* GuestOf(const std::string& orderID) const;
    // The spot the order's guest holds in the general queue, or -1.
    int SpotOf(const std::string& orderID) const;
    Engine::Vector3 SpotPoint(int spot) const;

    struct Answer {
        ReceptionAnimType type;
        std::string orderID;  // "" without an order, or when the rules dropped it on hearing the answer
        float at;             // seconds since the last ClearAnswers
        std::shared_ptr<ReceptionAnimContext> context;
    };
    std::vector<Answer> answers;
    std::vector<ReceptionAnimType> AnswerTypes() const;
    void ClearAnswers();

    Brenlow::Game::GamePrefabs* prefabs = nullptr;
    Brenlow::Game::Reception* desk = nullptr;
    Brenlow::Game::TransportArea* yard = nullptr;
    Brenlow::Game::ReceptionControl* control = nullptr;
    float clock = 0;

private:
    class Root;
    class Recorder;
    Root* root_ = nullptr;
    std::unique_ptr<Recorder> recorder_;
};

}  // namespace TestSupport
