#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/OnCallback.h"
#include "core/OrderedMap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "scene/BaseVarRes.h"
#include "scene/GuestData.h"

namespace Brenlow::Game {

class Guest;
class ReceptionGoldArea;
class ReceptionTimeDown;

// The reception desk: where guests appear, walk across, queue and leave, and which guest stands for which
// order. It keeps a pool of hidden guests, a general queue whose spot 0 is the counter, a priority queue,
// the routes across the scene, the door, the counter point and a tip bubble. Its points are 2D offsets in
// the building's own space.
//
//   desk->AddGuest(guest);                                                   // into the idle pool
//   desk->FixGuestState("17", 500101, GuestState::Free, OrderState::Create, true, onWalkEnd);
//   desk->FixGuestState("17", 500101, GuestState::Queue, OrderState::Waiting, true, {});
//   desk->RemoveGuest("17", true, OrderState::End, {});                      // walks off, queue closes up
class Reception : public BaseVarRes {
public:
    using Queue = std::vector<std::string>;  // an order id per spot, empty for a free spot
    using GuestMap = OrderedMap<std::string, GuestData>;
    // How long the tip bubble stays after ShowTip.
    static constexpr float TipSeconds = 8.0f;
    // How far above the counter the tip bubble stands: just over the roof on this map's scale (the maps'
    // floor is 15 units wide; further up it would stand on the saw line above the desk).
    static constexpr float TipHeight = 2.0f;
    // While a guest offering an order walks in view, the tip bubble shows (at least this long after) with
    // its pointer turned to the guest's middle, this far over its feet.
    static constexpr float PointSeconds = 0.5f;
    static constexpr float GuestMiddle = 0.55f;

    std::string GetResName() const override { return "Reception"; }
    Engine::Vector3 GetFocusPosition() const override { return GetDoorPosition(); }

    // A point of the building's own space in the world.
    Engine::Vector3 LocalPosToWorldPos(Engine::Vector2 local) const;
    Engine::Vector3 GetTableTargetPosition() const { return LocalPosToWorldPos(m_tablePos); }
    Engine::Vector3 GetDoorPosition() const { return LocalPosToWorldPos(m_doorPos); }
    // Spot `index` of the priority or the general queue.
    Engine::Vector3 GetRolePosition(int index, bool isPriority) const;
    Engine::Vector3 GetPriorityPosition() const;
    // A random point of the left side: where guests are made and where they leave to.
    Engine::Vector3 GetRandomBothPosition() const;
    // A walk across the scene, start first: left to right or right to left with equal chance.
    std::pair<Engine::Vector2, Engine::Vector2> GetRoutePosition() const;
    ReceptionGoldArea* GetGoldArea() const { return m_goldArea.Get(); }

    // The order has a record in either queue's map.
    bool HasOrder(const std::string& id) const;
    // HasOrder, or the idle pool holds a guest.
    bool HasGuest(const std::string& id) const;
    // Hides the guest and puts it into the idle pool; a pooled guest offers no order.
    void AddGuest(Guest* guest);
    // The order's guest, general queue first; none when the order has no record.
    Guest* GetGuest(const std::string& id) const;
    // Places the order's guest: walking across (Free), in a queue (Queue) or leaving (Out). A new record
    // takes the first idle guest, which the caller must have made sure exists.
    void FixGuestState(const std::string& id, int characterId, GuestState guestState, OrderState orderState,
                       bool run, Quorvel::Delegate::OnCallback<> onCallback);
    // Takes the order's guest out (walking off to the left side, or straight into the pool) and closes up
    // its queue; onCallback runs for each guest that moves up, when it arrives.
    void RemoveGuest(const std::string& id, bool isRunning, OrderState orderState,
                     Quorvel::Delegate::OnCallback<> onCallback);

    // Moves one guest to its spot in the queue; see the source for the rule.
    void FixSort(bool isPriority, int lastQuest, GuestData& data, OrderState orderState, bool run,
                 Quorvel::Delegate::OnCallback<> onCallback);
    // Every guest of the queue moves up behind the nearest occupied spot in front of it.
    void SortQueue(bool isPriority, Quorvel::Delegate::OnCallback<> onCallback);

    // The waiting countdown over the desk: current over total, or hidden.
    void FixTimeDownState(bool show, int64_t current, int64_t total);
    // Shows the tip bubble for 8 s from now.
    void ShowTip();
    // The walking guest offering an order that shows on the screen nearest the counter; none when no
    // such guest walks in view. The tip bubble points at it.
    Guest* OfferingGuestInView() const;
    float tipShowTime() const { return m_tipTimedown; }
    // The door's look: child 0 at level 1 and above, child 1 at level 0.
    void SetLevelSkin(int level) override;
    void UpgradeLevelSkin(int level, bool anim) override;
    int GetAnimationIndex() const { return m_Level > 1 ? m_Level - 1 : 0; }

    const Queue& generalQueue() const { return m_target_Queue; }
    const Queue& priorityQueue() const { return m_PriorityQueue; }
    const GuestMap& guests() const { return m_guests; }
    const GuestMap& priorityGuests() const { return m_PriorityGuests; }
    const std::vector<Engine::Ref<Guest>>& idleGuests() const { return m_idleGuest; }
    const GuestData* FindRecord(const std::string& id) const;

    void OnAwake() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_TimeDown", m_TimeDown);
        v("m_TipTf", m_TipTf);
        v("m_DoorTf", m_DoorTf);
        v("m_goldArea", m_goldArea);
        v("m_tablePos", m_tablePos);
        v("m_doorPos", m_doorPos);
        v("m_LeftPos", m_LeftPos);
        v("m_RightPos", m_RightPos);
        v("m_generalQueuePos", m_generalQueuePos);
        v("m_priorityQueuePos", m_priorityQueuePos);
    }

private:
    GuestData& NewRecord(GuestMap& map, const std::string& id, int characterId);
    Engine::Vector2 RandomPoint(const std::vector<Engine::Vector2>& points) const;
    // Faces a guest on its spot: +x at the counter and on priority spots, else toward the one in front.
    void FaceOnSpot(Guest* guest, bool isPriority, int target) const;
    void PointTipAtOffer();

    Engine::Ref<ReceptionTimeDown> m_TimeDown;
    Engine::Ref<Engine::Transform> m_TipTf;
    Engine::Ref<Engine::Transform> m_DoorTf;
    Engine::Ref<ReceptionGoldArea> m_goldArea;
    Engine::Vector2 m_tablePos;
    Engine::Vector2 m_doorPos;
    std::vector<Engine::Vector2> m_LeftPos;
    std::vector<Engine::Vector2> m_RightPos;
    std::vector<Engine::Vector2> m_generalQueuePos;
    std::vector<Engine::Vector2> m_priorityQueuePos;

    Queue m_target_Queue;
    Queue m_PriorityQueue;
    GuestMap m_guests;
    GuestMap m_PriorityGuests;
    std::vector<Engine::Ref<Guest>> m_idleGuest;
    float m_tipTimedown = 0.0f;
};

}  // namespace Brenlow::Game
