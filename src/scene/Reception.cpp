/*
 * Moves guests between an idle pool, walks across the scene and two queues, all keyed by order id.
 * FixGuestState finds or makes the order's record, then starts the walk across, asks FixSort for a
 * spot or passes the order to RemoveGuest. The spot lists hold the same ids as the record maps, so
 * a spot and its record's index have to change together. Walks end later in callbacks that pool
 * the guest or settle it on its spot. OnAwake has to run first because it sizes the spot lists,
 * and Update turns the tip bubble toward a guest offering an order.
 */
#include "scene/Reception.h"

#include <algorithm>
#include <cmath>

#include "core/Debuger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Random.h"
#include "scene/GameLayer.h"
#include "scene/service/Guest.h"
#include "scene/service/ReceptionGoldArea.h"
#include "scene/service/ReceptionTimeDown.h"

namespace Brenlow::Game {

using Engine::Vector2;
using Engine::Vector3;

void Reception::OnAwake() {
    BaseVarRes::OnAwake();
    // One free entry per configured point. FixSort checks against these sizes, so a desk with four
    // general points has spots 0 to 3, and a list without points takes nobody.
    m_target_Queue.assign(m_generalQueuePos.size(), {});
    m_PriorityQueue.assign(m_priorityQueuePos.size(), {});
    if (ReceptionTimeDown* countdown = m_TimeDown.Get()) countdown->key(m_key);
    if (ReceptionGoldArea* gold = m_goldArea.Get()) gold->key(m_key);
    AddClickTouch();
    // A tap finds the nearest tap component over the collider hit: the coin pile takes its own taps.
    if (ReceptionGoldArea* gold = m_goldArea.Get()) gold->AddClickTouch();
    if (Engine::Transform* tip = m_TipTf.Get()) {
        Vector3 p = GetTableTargetPosition();
        p.y += TipHeight;
        tip->SetPosition(p);
    }
}

// Pointing comes before the countdown because it can lift the timer, which keeps the bubble from
// closing under a guest in view: 0.5 less a frame of 0.02 leaves 0.48. The early return leaves the
// hiding to the one frame in which the timer reaches zero.
void Reception::Update() {
    PointTipAtOffer();
    if (m_tipTimedown <= 0.0f) return;
    m_tipTimedown -= Engine::Time::deltaTime();
    if (m_tipTimedown <= 0.0f && m_TipTf) m_TipTf->gameObject()->SetActive(false);
}

// Searches the general map alone, since Free records are made there. The guest must be active,
// carry an order and have its position on the screen, edges included. The strict comparison lets
// the guest earlier in the map win when two are equally far from the counter.
Guest* Reception::OfferingGuestInView() const {
    const GameLayer* layer = GameLayer::instance;
    if (!layer) return nullptr;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const Vector3 counter = GetTableTargetPosition();
    Guest* nearest = nullptr;
    float best = 0.0f;
    for (const auto& [id, data] : m_guests) {
        Guest* guest = data.guest.Get();
        if (!guest || data.guestState != GuestState::Free || !guest->orderInfo ||
            !guest->gameObject()->activeInHierarchy())
            continue;
        const Vector3 at = guest->transform()->position();
        const Vector3 screen = layer->GetScreenPosition(at);
        if (screen.x < 0.0f || screen.y < 0.0f || screen.x > width || screen.y > height) continue;
        const float d = Vector3::Distance(at, counter);
        if (!nearest || d < best) {
            nearest = guest;
            best = d;
        }
    }
    return nearest;
}

void Reception::PointTipAtOffer() {
    Engine::Transform* tip = m_TipTf.Get();
    Engine::Transform* pointer = tip ? tip->Find("Pointer") : nullptr;
    // A tip without a child named Pointer runs on its timer alone: a guest in view neither opens
    // it nor prolongs it.
    if (!pointer) return;
    Guest* guest = OfferingGuestInView();
    if (pointer->gameObject()->activeSelf() != (guest != nullptr))
        pointer->gameObject()->SetActive(guest != nullptr);
    if (!guest) return;
    if (!tip->gameObject()->activeSelf()) tip->gameObject()->SetActive(true);
    // Lifts a short timer but never cuts a longer one: 0.2 becomes 0.5, while the 8 set by ShowTip
    // stays 8. Once no guest is in view, the bubble closes when the remainder has run down.
    m_tipTimedown = std::max(m_tipTimedown, PointSeconds);
    // The arrow hangs below the badge: turn it from straight down toward the guest's middle.
    const Vector3 from = pointer->position();
    const Vector3 to = guest->transform()->position() + Vector3{0.0f, GuestMiddle, 0.0f};
    // atan2 measures from +x, and the added quarter turn makes straight down zero: a guest
    // directly below gives -90 + 90 = 0, one level with the pointer on its right gives 0 + 90 =
    // 90.
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f + 90.0f;
    pointer->SetWorldRotationZ(degrees);
}

void Reception::FixTimeDownState(bool show, int64_t current, int64_t total) {
    if (ReceptionTimeDown* countdown = m_TimeDown.Get()) countdown->FixTimeDownState(show, current, total);
}

void Reception::ShowTip() {
    if (m_TipTf) m_TipTf->gameObject()->SetActive(true);
    m_tipTimedown = TipSeconds;
}

// The level is stored before the door is looked up, so GetAnimationIndex follows it even on a desk
// without a door. The child counts are tested because a door may have fewer than two looks.
void Reception::SetLevelSkin(int level) {
    m_Level = level;
    Engine::Transform* door = m_DoorTf.Get();
    if (!door) return;
    if (door->childCount() > 0) door->GetChild(0)->gameObject()->SetActive(level >= 1);
    if (door->childCount() > 1) door->GetChild(1)->gameObject()->SetActive(level < 1);
}

void Reception::UpgradeLevelSkin(int level, bool anim) {
    // A repeated level stops here, so the base class does not run its upgrade again for a level
    // already reached.
    if (level == m_Level) return;
    BaseVarRes::UpgradeLevelSkin(level, anim);
    m_Level = level;
    SetLevelSkin(level);
}

// Points ------------------------------------------------------------------------------------------------

Vector3 Reception::LocalPosToWorldPos(Vector2 local) const {
    // The offset is transformed as a direction, which leaves out the building's position, so that
    // is added separately.
    return transform()->position() + transform()->TransformVector({local.x, local.y, 0.0f});
}

Vector3 Reception::GetRolePosition(int index, bool isPriority) const {
    const std::vector<Vector2>& spots = isPriority ? m_priorityQueuePos : m_generalQueuePos;
    // An index outside the list gives the building's own position instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(spots.size())) return transform()->position();
    return LocalPosToWorldPos(spots[static_cast<size_t>(index)]);
}

Vector2 Reception::RandomPoint(const std::vector<Vector2>& points) const {
    if (points.empty()) {
        Debuger::LogError("Reception " + m_key + ": a point list is empty; the building's own point is used");
        return {};
    }
    // Relies on Range leaving out its upper bound for whole numbers: three points give index 0, 1
    // or 2.
    return points[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(points.size())))];
}

Vector3 Reception::GetPriorityPosition() const {
    return LocalPosToWorldPos(RandomPoint(m_priorityQueuePos));
}

Vector3 Reception::GetRandomBothPosition() const {
    return LocalPosToWorldPos(RandomPoint(m_LeftPos));
}

std::pair<Vector2, Vector2> Reception::GetRoutePosition() const {
    // Five of the ten values 0 to 9 are odd, which makes the two directions equally likely. Start
    // and end then come from opposite sides.
    const bool rightToLeft = Engine::Random::Range(0, 10) % 2 == 1;
    const Vector3 start = LocalPosToWorldPos(RandomPoint(rightToLeft ? m_RightPos : m_LeftPos));
    const Vector3 end = LocalPosToWorldPos(RandomPoint(rightToLeft ? m_LeftPos : m_RightPos));
    return {{start.x, start.y}, {end.x, end.y}};
}

// Guests -------------------------------------------------------------------------------------------------

bool Reception::HasOrder(const std::string& id) const {
    return m_guests.contains(id) || m_PriorityGuests.contains(id);
}

bool Reception::HasGuest(const std::string& id) const {
    return HasOrder(id) || !m_idleGuest.empty();
}

const GuestData* Reception::FindRecord(const std::string& id) const {
    if (const GuestData* d = m_guests.TryGet(id)) return d;
    return m_PriorityGuests.TryGet(id);
}

Guest* Reception::GetGuest(const std::string& id) const {
    const GuestData* d = FindRecord(id);
    return d ? d->guest.Get() : nullptr;
}

// Guests join at the back while NewRecord takes from the front, so the one idle longest is used
// first.
void Reception::AddGuest(Guest* guest) {
    if (!guest) return;
    guest->orderInfo = nullptr;
    guest->gameObject()->SetActive(false);
    m_idleGuest.emplace_back(guest);
}

// Keeps a record that already exists under the id. With a destroyed guest, A and B in the pool,
// the first entry is dropped, A is taken and B stays. If no live guest is left, the record is
// still returned without one, so callers have to test its guest before using it.
GuestData& Reception::NewRecord(GuestMap& map, const std::string& id, int characterId) {
    GuestData& data = map.try_emplace(id).first->second;
    data.id = id;
    // The caller made sure a guest is idle; a pooled guest destroyed with its map is skipped.
    while (!m_idleGuest.empty() && !data.guest) {
        data.guest = m_idleGuest.front();
        m_idleGuest.erase(m_idleGuest.begin());
    }
    if (Guest* guest = data.guest.Get())
        guest->SetCharacterID(characterId);
    else
        Debuger::LogError("Reception " + m_key + ": no idle guest for order " + id);
    return data;
}

void Reception::FixGuestState(const std::string& id, int characterId, GuestState guestState,
                              OrderState orderState, bool run, Quorvel::Delegate::OnCallback<> onCallback) {
    switch (guestState) {
        case GuestState::Out:
            // The guest walks off here whatever `run` says.
            RemoveGuest(id, true, orderState, std::move(onCallback));
            return;
        case GuestState::Queue: {
            const bool isPriority = orderState == OrderState::Priority;
            GuestData* data = nullptr;
            if (isPriority) {
                data = m_PriorityGuests.TryGet(id);
                if (!data) {
                    // An order that becomes a priority one keeps its guest: its node moves from
                    // one map to the other, so no second guest is drawn from the pool.
                    if (auto node = m_guests.extract(id)) {
                        GuestData& moved = node.entry().second;
                        if (moved.index >= 0 && moved.index < static_cast<int>(m_target_Queue.size()))
                            m_target_Queue[static_cast<size_t>(moved.index)].clear();
                        // The old index belongs to the general queue. Left at 0 for a guest from
                        // the counter, it would equal the priority target 0, and FixSort would
                        // take the guest as already in place and not move it.
                        moved.index = -1;
                        data = &m_PriorityGuests.insert(std::move(node)).first->second;
                    }
                }
                if (!data) data = &NewRecord(m_PriorityGuests, id, characterId);
            } else {
                data = m_guests.TryGet(id);
                if (!data) data = &NewRecord(m_guests, id, characterId);
            }
            if (Guest* guest = data->guest.Get()) {
                guest->FixGuideState(true, false, {});
                guest->ResetSpeed();
            }
            data->guestState = GuestState::Queue;
            data->orderState = orderState;
            data->id = id;
            const Queue& queue = isPriority ? m_PriorityQueue : m_target_Queue;
            // The full queue size starts the search at the last spot: with four spots and only 0
            // and 2 taken, a new waiting order gets spot 3.
            FixSort(isPriority, static_cast<int>(queue.size()), *data, orderState, run,
                    std::move(onCallback));
            return;
        }
        case GuestState::Free: {
            GuestData* data = m_guests.TryGet(id);
            if (!data) data = &NewRecord(m_guests, id, characterId);
            Guest* guest = data->guest.Get();
            data->guestState = GuestState::Free;
            data->orderState = orderState;
            data->id = id;
            // Without a live guest nobody can walk, so the record is dropped and the callback runs
            // at once. `data` points to the erased record afterwards and must not be used.
            if (!guest) {
                m_guests.erase(id);
                if (onCallback) onCallback();
                return;
            }
            guest->FixGuideState(false, false, {});
            guest->ResetSpeed();
            const auto [start, end] = GetRoutePosition();
            // Placed before it is shown, so the guest does not appear for a moment at the place
            // where it was hidden.
            guest->transform()->SetPosition({start.x, start.y, 0.0f});
            guest->gameObject()->SetActive(true);
            Engine::Ref<Reception> self(this);
            Engine::Ref<Guest> walker(guest);
            // Runs on arrival, when desk or guest may be gone, so both are held as references and
            // tested again; if either is gone, onCallback does not run. An order removed or made
            // priority during the walk has left m_guests, so its guest is not pooled here.
            guest->RunToPosition(end.x, end.y, 0.0f, [self, walker, id, onCallback = std::move(onCallback)] {
                if (!self || !walker) return;
                // The record goes only while it is still this guest's walk across.
                if (const GuestData* d = self->m_guests.TryGet(id); d && d->guest.Get() == walker.Get()) {
                    self->m_guests.erase(id);
                    self->AddGuest(walker.Get());
                }
                if (onCallback) onCallback();
            });
            return;
        }
        case GuestState::Hide:
            return;
    }
}

void Reception::RemoveGuest(const std::string& id, bool isRunning, OrderState orderState,
                            Quorvel::Delegate::OnCallback<> onCallback) {
    bool isPriority = false;
    GuestMap* map = &m_guests;
    GuestData* data = m_guests.TryGet(id);
    if (!data) {
        data = m_PriorityGuests.TryGet(id);
        map = &m_PriorityGuests;
        isPriority = true;
    }
    // An id without a record ends here, and onCallback does not run.
    if (!data) return;
    data->orderState = orderState;
    if (Guest* guest = data->guest.Get()) {
        guest->orderInfo = nullptr;
        if (isRunning) {
            Engine::Ref<Reception> self(this);
            Engine::Ref<Guest> walker(guest);
            const Vector3 exit = GetRandomBothPosition();
            // The guest joins the pool only on arrival, so no new order can be given a guest that
            // is still walking off. The record does not wait for that and is erased below.
            guest->RunToPosition(exit.x, exit.y, 0.0f, [self, walker] {
                if (self && walker) self->AddGuest(walker.Get());
            });
        } else {
            m_idleGuest.emplace_back(guest);
        }
    }
    Queue& queue = isPriority ? m_PriorityQueue : m_target_Queue;
    // The spot is freed and the record erased before SortQueue runs; otherwise those behind would
    // still line up behind the guest that left.
    if (data->index >= 0 && data->index < static_cast<int>(queue.size()))
        queue[static_cast<size_t>(data->index)].clear();
    map->erase(id);
    SortQueue(isPriority, std::move(onCallback));
}

// Queues -------------------------------------------------------------------------------------------------

// The target spot is the counter (0) for a producing or priority order. A waiting order goes one past the
// highest occupied spot from lastQuest - 1 down to 1, or to spot 1 when none is occupied: it never takes
// the counter. With no spot left the guest keeps its place (or none) and onCallback runs at once.
void Reception::FixSort(bool isPriority, int lastQuest, GuestData& data, OrderState orderState, bool run,
                        Quorvel::Delegate::OnCallback<> onCallback) {
    Queue& queue = isPriority ? m_PriorityQueue : m_target_Queue;
    int target = 1;
    if (orderState == OrderState::Priority || orderState == OrderState::Producing) {
        target = 0;
    } else {
        for (int i = lastQuest - 1; i >= 1; --i)
            if (i < static_cast<int>(queue.size()) && !queue[static_cast<size_t>(i)].empty()) {
                target = i + 1;
                break;
            }
    }
    if (target >= static_cast<int>(queue.size())) {
        if (onCallback) onCallback();
        return;
    }
    // A guest already on its spot is not sent again, and onCallback does not run for it.
    if (data.index == target) return;
    // The old spot is emptied before the new one is taken, so the id does not stay behind in a
    // spot the guest has left.
    if (data.index >= 0 && data.index < static_cast<int>(queue.size()))
        queue[static_cast<size_t>(data.index)].clear();
    queue[static_cast<size_t>(target)] = data.id;
    data.index = target;
    Guest* guest = data.guest.Get();
    // A record without a live guest still holds the spot just written; there is no walk to wait
    // for, so the callback runs now.
    if (!guest) {
        if (onCallback) onCallback();
        return;
    }
    guest->gameObject()->SetActive(true);
    const bool priorityQueue = orderState == OrderState::Priority;
    const Vector3 spot = GetRolePosition(target, priorityQueue);
    if (run) {
        Engine::Ref<const Reception> self(this);
        Engine::Ref<Guest> walker(guest);
        // Pose and facing are set on arrival, and onCallback comes last, so the caller finds the
        // guest settled on its spot.
        guest->RunToPosition(spot.x, spot.y, 0.0f,
                             [self, walker, priorityQueue, target, onCallback = std::move(onCallback)] {
                                 if (!self || !walker) return;
                                 walker->SetGuestStateType(GuestStateType::Idle, true, {});
                                 self->FaceOnSpot(walker.Get(), priorityQueue, target);
                                 if (onCallback) onCallback();
                             });
        return;
    }
    guest->StopRun();
    guest->transform()->SetPosition(spot);
    FaceOnSpot(guest, priorityQueue, target);
    guest->SetGuestStateType(GuestStateType::Idle, true, {});
    if (onCallback) onCallback();
}

void Reception::FaceOnSpot(Guest* guest, bool isPriority, int target) const {
    if (isPriority || target == 0) {
        guest->FixOrientation(1);
        return;
    }
    // Uses the point of the spot in front whether or not it is occupied: a guest on spot 3 looks
    // toward spot 2.
    guest->FixOrientation(GetRolePosition(target - 1, false), {});
}

// Goes from front to back so that each guest sees the spots already vacated ahead of it. With
// waiting orders on 2 and 3 and spot 1 just freed, the first finds nobody in front and takes 1,
// then the second finds 1 taken and 2 empty and takes 2.
void Reception::SortQueue(bool isPriority, Quorvel::Delegate::OnCallback<> onCallback) {
    Queue& queue = isPriority ? m_PriorityQueue : m_target_Queue;
    GuestMap& map = isPriority ? m_PriorityGuests : m_guests;
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i].empty()) continue;
        GuestData* data = map.TryGet(queue[i]);
        if (!data) continue;
        // Passing `i` limits the search to the spots in front, so a guest does not line up behind
        // itself. Each guest gets its own copy of the callback, which can therefore run several
        // times for one call.
        FixSort(isPriority, static_cast<int>(i), *data, data->orderState, true, onCallback);
    }
}

}  // namespace Brenlow::Game
