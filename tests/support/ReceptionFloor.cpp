/*
 * Builds a reception floor by hand, with desk, truck yard, walking grid and actor templates, and
 * notes the reception answers heard on the bus. SetUp leaves `control` null, so a test puts its
 * orders in place, calls MakeControl and then drives the floor with Send, Tap and Run. Requests go
 * out as AnimStartEvent; answers come back as AnimEndEvent, and the recorder adds the reception
 * ones to `answers`, stamped with `clock`. Frames stepped other than through Run don't advance
 * that clock.
 */
#include "support/ReceptionFloor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/path/PathService.h"
#include "events/MMEventListener.h"
#include "events/MMEventManager.h"
#include "scene/GameControl.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/Reception.h"
#include "scene/TransportArea.h"
#include "scene/service/Guest.h"
#include "scene/service/ReceptionControl.h"
#include "scene/service/ReceptionGoldArea.h"
#include "sim/OrderHelper.h"
#include "sim/ProfitManager.h"
#include "support/SetField.h"

namespace TestSupport {

using namespace Brenlow::Game;
using Brenlow::UI::OrderInfo;
using Brenlow::UI::UIOrderState;
using Engine::Vector2;

// A scene root whose start-up is done by hand: its controls are the test's.
class ReceptionFloor::Root : public GameControl {
public:
    Root() { m_init = true; }
    std::vector<std::unique_ptr<BaseControl>>& Controls() { return m_controlList; }
};

// Joins the bus on construction and leaves it on destruction, so its lifetime is the span in which
// answers are noted. It writes into the floor it was given and must go before that floor does.
class ReceptionFloor::Recorder : public MMEventListener<AnimEndEvent> {
public:
    explicit Recorder(ReceptionFloor& floor) : floor_(floor) {
        MMEventManager::AddListener<AnimEndEvent>(this);
    }
    ~Recorder() override { MMEventManager::RemoveListener<AnimEndEvent>(this); }
    void OnMMEvent(const AnimEndEvent& e) override {
        if (e.animType != UIAnimType::Reception) return;
        auto c = std::dynamic_pointer_cast<ReceptionAnimContext>(e.context);
        if (!c) return;
        // The rules heard the answer first and may have dropped the order: it is read only while kept.
        const OrderInfo* order = Brenlow::UI::OrderHelper::FindLiveOrder(c->order.get());
        // The id is copied, since the order may be gone when a test reads it, and the shared
        // context keeps the answer's other fields readable. Run advances the clock after the step,
        // so an answer in the first frame after ClearAnswers is stamped 0 and one in the second
        // 1/30.
        floor_.answers.push_back({c->type, order ? std::string(order->id) : std::string(), floor_.clock, c});
    }

private:
    ReceptionFloor& floor_;
};

// Both are defined here, where Recorder is a complete type, because the unique_ptr holding it
// needs that to destroy it.
ReceptionFloor::ReceptionFloor() = default;
ReceptionFloor::~ReceptionFloor() = default;

void ReceptionFloor::SetUp() {
    ReceptionTest::SetUp();
    UseGameWindows();
    Brenlow::UI::ProfitManager::I()->StopUpdate(true);  // only the answers move the rules
    Engine::PathService::Get().SetGrid(
        Engine::NavGrid::FromRows(std::vector<std::string>(40, std::string(40, '.'))));
    prefabs = Engine::GameObject::Create("Prefabs")->AddComponent<GamePrefabs>();
    Engine::GameObject* rootGo = Engine::GameObject::Create("Root");
    root_ = rootGo->AddComponent<Root>();
    root_->m_GamePrefabs = prefabs;
    Engine::Transform* floor = Engine::GameObject::Create("Floor", rootGo->transform())->transform();

    Engine::GameObject* deskGo = Engine::GameObject::Create(ReceptionID, floor);
    // The desk stays inactive until its fields are filled, so it first becomes active with its
    // gold area, door, tip and queue points in place; the yard below is built the same way.
    deskGo->SetActive(false);
    deskGo->transform()->SetPosition({20, 20, 0});
    desk = deskGo->AddComponent<Reception>();
    desk->key(ReceptionID);
    Engine::GameObject* goldGo = Engine::GameObject::Create("GoldArea", deskGo->transform());
    auto* gold = goldGo->AddComponent<ReceptionGoldArea>();
    Engine::GameObject* doorGo = Engine::GameObject::Create("Door", deskGo->transform());
    Engine::GameObject::Create("Open", doorGo->transform());
    Engine::GameObject::Create("Closed", doorGo->transform());
    Engine::GameObject* tipGo = Engine::GameObject::Create("Tip", deskGo->transform());
    tipGo->SetActive(false);
    std::vector<Vector2> queue;
    for (int i = 0; i < Spots; ++i) queue.push_back({-2.0f * static_cast<float>(i), -2.0f});
    SetField(*desk, "m_goldArea", Engine::Ref<ReceptionGoldArea>(gold));
    SetField(*desk, "m_DoorTf", Engine::Ref<Engine::Transform>(doorGo->transform()));
    SetField(*desk, "m_TipTf", Engine::Ref<Engine::Transform>(tipGo->transform()));
    SetField(*desk, "m_tablePos", Vector2{1, -1});
    SetField(*desk, "m_doorPos", Vector2{0, -1});
    // The two sides stand 30 units apart, the distance CrossSeconds is worked out from; moving
    // them means changing that constant too.
    SetField(*desk, "m_LeftPos", std::vector<Vector2>{{-15, -5}});
    SetField(*desk, "m_RightPos", std::vector<Vector2>{{15, -5}});
    SetField(*desk, "m_generalQueuePos", queue);
    SetField(*desk, "m_priorityQueuePos", std::vector<Vector2>{{3, -2}, {5, -2}});
    deskGo->SetActive(true);

    Engine::GameObject* yardGo = Engine::GameObject::Create(TruckYard, floor);
    yardGo->SetActive(false);
    yardGo->transform()->SetPosition({30, 20, 0});
    yard = yardGo->AddComponent<TransportArea>();
    yard->key(TruckYard);
    TruckInfo slot;
    slot.goodTargetPos = {0, 1};
    slot.downPos = {0, -2};
    slot.waitGuestPos = {-3, -2};
    slot.goOnPos = {-3, -1};
    SetField(*yard, "m_truckInfos", std::vector<TruckInfo>{slot});
    SetField(*yard, "m_startPos", std::vector<Vector2>{{8, -2}});
    SetField(*yard, "m_endPos", std::vector<Vector2>{{-8, -2}});
    yardGo->SetActive(true);

    bool read = false;
    // The callback has to run within the three frames below. A failed assertion leaves SetUp
    // there, before the recorder is made.
    root_->GetGamePresenter()->InitMap(prefabs, floor, [&](const auto&) { read = true; });
    runtime->StepFrames(3, Frame);
    ASSERT_TRUE(read);
    // Made last: it joins the bus behind the listeners already there, and answers from the
    // start-up stay out of `answers`.
    recorder_ = std::make_unique<Recorder>(*this);
}

void ReceptionFloor::TearDown() {
    recorder_.reset();
    ReceptionTest::TearDown();
}

// The root's control list owns the control and `control` only points at it. A second call adds
// another beside the first, and Tap then goes to the newest.
void ReceptionFloor::MakeControl(bool restore) {
    auto made = std::make_unique<ReceptionControl>(root_);
    control = made.get();
    root_->Controls().push_back(std::move(made));
    if (restore) control->InitData();
}

OrderInfo& ReceptionFloor::Walker(const std::string& id, UIOrderState state) {
    OrderInfo& o = AddWaiting(id, state);
    o.characterID = 500101;
    return o;
}

OrderInfo& ReceptionFloor::Seated(const std::string& id, UIOrderState state) {
    OrderInfo& o = AddMaking(id, state);
    o.characterID = 500306;
    return o;
}

std::shared_ptr<ReceptionAnimContext> ReceptionFloor::Request(ReceptionAnimType type, OrderInfo* order,
                                                              const std::string& areaID) {
    auto c = std::make_shared<ReceptionAnimContext>();
    c->areaID = areaID;
    c->type = type;
    c->order = order;
    return c;
}

void ReceptionFloor::Send(const std::shared_ptr<ReceptionAnimContext>& request) {
    AnimStartEvent::Trigger(UIAnimType::Reception, request);
}

void ReceptionFloor::Run(float seconds) {
    // The small slack absorbs rounding in the summed steps: Run(0.1f) takes three frames, where a
    // sum landing a hair under 0.1 would otherwise add a fourth.
    for (float t = 0; t < seconds - 1e-4f; t += Frame) {
        runtime->StepFrames(1, Frame);
        clock += Frame;
    }
}

// Needs MakeControl first. Each tap is expected to be taken; a refused one fails the test but
// doesn't stop the taps after it.
void ReceptionFloor::Tap(Guest* guest, int taps) {
    for (int i = 0; i < taps; ++i) EXPECT_TRUE(control->OnClickTarget(guest, {}));
}

void ReceptionFloor::AddIdleGuests(int count) {
    for (int i = 0; i < count; ++i) {
        auto* guest = prefabs->AddRole<Guest>("Guest", root_->transform(), desk->GetRandomBothPosition());
        ASSERT_NE(guest, nullptr);
        desk->AddGuest(guest);
    }
}

Guest* ReceptionFloor::GuestOf(const std::string& orderID) const {
    return desk->GetGuest(orderID);
}

int ReceptionFloor::SpotOf(const std::string& orderID) const {
    const auto& queue = desk->generalQueue();
    for (size_t i = 0; i < queue.size(); ++i)
        if (queue[i] == orderID) return static_cast<int>(i);
    return -1;
}

Engine::Vector3 ReceptionFloor::SpotPoint(int spot) const {
    return desk->GetRolePosition(spot, false);
}

std::vector<ReceptionAnimType> ReceptionFloor::AnswerTypes() const {
    std::vector<ReceptionAnimType> types;
    for (const Answer& a : answers) types.push_back(a.type);
    return types;
}

void ReceptionFloor::ClearAnswers() {
    answers.clear();
    clock = 0;
}

}  // namespace TestSupport
