/*
 * Plays the scene's part towards the simulation: it hears each AnimStartEvent, records it, and
 * answers certain steps with an AnimEndEvent. An answer goes out within the request's own call
 * when its kind has no delay and isn't held; otherwise it waits in `waiting_` until LateUpdate
 * finds it due. The tap methods and CustomerLeaves send what a player or customer would cause,
 * past delay and hold. All of this ends in Send, so `answers_` lists taps along with answers.
 */
#include "support/SceneStandIn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "events/AnimEndEvent.h"
#include "events/MMEventManager.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "events/anim/ReceptionAnimContext.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "save/PorterDetailInfo.h"
#include "save/UIPorterType.h"

namespace TestSupport {

using namespace Brenlow::UI;

namespace {

// Null for an empty context or one of another type, so a mismatched request is recorded but gets
// no answer.
template <class T>
T* As(const std::shared_ptr<AnimEventContext>& context) {
    return dynamic_cast<T*>(context.get());
}

bool IsFactoryAnswer(FactoryAnimType type) {
    return type == FactoryAnimType::MoveToGetRes || type == FactoryAnimType::MoveBackToProduce ||
           type == FactoryAnimType::Producing || type == FactoryAnimType::MoveToStorage ||
           type == FactoryAnimType::PutInStorage;
}

std::shared_ptr<AnimEventContext> TradeBusBack() {
    auto back = std::make_shared<ReceptionAnimContext>();
    back->type = ReceptionAnimType::TradeBusBack;
    return back;
}

}  // namespace

SceneStandIn* SceneStandIn::Create(int frames) {
    auto* scene = Engine::GameObject::Create("SceneStandIn")->AddComponent<SceneStandIn>();
    scene->Delay(frames);
    return scene;
}

// Delays are looked up when answers are sent, not when they are queued, so a change reaches those
// already waiting: one heard at frame 10 under a delay of 5 goes out at frame 12 if the delay
// becomes 2 by then.
void SceneStandIn::Delay(int frames) {
    delay_ = std::max(frames, 0);
}

// From then on this kind no longer follows the general delay, not even when that is set again.
void SceneStandIn::Delay(UIAnimType kind, int frames) {
    kindDelay_[static_cast<int>(kind)] = std::max(frames, 0);
}

// A held kind's answers queue up. Lifting the hold sends nothing itself; the next LateUpdate sends
// those whose delay has passed.
void SceneStandIn::Hold(UIAnimType kind, bool hold) {
    held_[static_cast<int>(kind)] = hold;
}

void SceneStandIn::Release(UIAnimType kind) {
    Hold(kind, false);
}

// Ignores delays and holds, in one pass: answers queued while it sends stay waiting.
void SceneStandIn::Flush() {
    SendDue(true);
}

void SceneStandIn::Drop(UIAnimType kind) {
    std::erase_if(waiting_, [kind](const Due& d) { return d.kind == kind; });
    // Without its bubble an event can't be tapped until a new request for it comes in.
    if (kind == UIAnimType::SpecialEvent) bubbles_.clear();
}

int SceneStandIn::DelayOf(UIAnimType kind) const {
    auto it = kindDelay_.find(static_cast<int>(kind));
    return it == kindDelay_.end() ? delay_ : it->second;
}

void SceneStandIn::OnEnable() {
    MMEventManager::AddListener<AnimStartEvent>(this);
}

void SceneStandIn::OnDisable() {
    MMEventManager::RemoveListener<AnimStartEvent>(this);
}

void SceneStandIn::OnMMEvent(const AnimStartEvent& e) {
    // An answer sent at once brings further requests through the bus's one record: keep this one's own.
    const UIAnimType kind = e.animType;
    const std::shared_ptr<AnimEventContext> c = e.context;
    requests_.push_back({kind, c, Engine::Time::frameCount()});
    switch (kind) {
        case UIAnimType::Forest:
            // Forest answers are new contexts with just the area, tree and step; the request's
            // other fields don't travel back.
            if (auto* forest = As<ForestAnimContext>(c)) {
                if (forest->type == ForestAnimType::CuttingTree ||
                    forest->type == ForestAnimType::CuttingDownTree ||
                    forest->type == ForestAnimType::StartPlanting) {
                    auto answer = std::make_shared<ForestAnimContext>();
                    answer->areaID = forest->areaID;
                    answer->tree = forest->tree;
                    answer->type = forest->type;
                    Answer(kind, answer);
                }
            }
            break;
        case UIAnimType::Porter:
            if (auto* porter = As<PorterAnimContext>(c)) {
                switch (porter->type) {
                    case PorterAnimType::GetRes:
                        // A log truck's pick-up is answered twice, the storage refresh first. The
                        // refresh is a context of its own, because `c` must still carry GetRes
                        // when it follows.
                        if (porter->detailInfo && porter->detailInfo->type == UIPorterType::LogTruck) {
                            auto refresh = std::make_shared<PorterAnimContext>();
                            refresh->type = PorterAnimType::GetResRefreshStorage;
                            refresh->areaID = porter->areaID;
                            refresh->detailInfo = porter->detailInfo;
                            refresh->stevedore = porter->stevedore;
                            refresh->isOriginTarArea = porter->isOriginTarArea;
                            Answer(kind, refresh);
                        }
                        Answer(kind, c);
                        break;
                    case PorterAnimType::MoveStevedoreToRes:
                    case PorterAnimType::MoveStevedoreToTar:
                    case PorterAnimType::PutDown:
                    case PorterAnimType::WalkToWaitPlace:
                        Answer(kind, c);
                        break;
                    default:
                        break;
                }
            }
            break;
        case UIAnimType::Peeling:
            if (auto* peeling = As<PeelingAnimContext>(c); peeling && IsFactoryAnswer(peeling->type))
                Answer(kind, c);
            break;
        case UIAnimType::Cutting:
            if (auto* cutting = As<CuttingAnimContext>(c); cutting && IsFactoryAnswer(cutting->type))
                Answer(kind, c);
            break;
        case UIAnimType::Reception:
            if (auto* reception = As<ReceptionAnimContext>(c)) {
                if (reception->type == ReceptionAnimType::PreComplete) {
                    Answer(kind, c);
                    // The extra frames double the wait, so with a delay of 3 the order's answer
                    // comes after 3 frames and the bus after 6. With no delay or hold both go out
                    // at once, in this order.
                    Answer(kind, TradeBusBack(), DelayOf(kind));
                } else if (reception->type == ReceptionAnimType::CompleteAutoOrder) {
                    Answer(kind, TradeBusBack());
                }
            }
            break;
        case UIAnimType::SpecialEvent:
            if (auto* special = As<SpecialEventAnimContext>(c)) {
                // Kept for every state, so a tap sends the event's latest request; only Enter is
                // answered without a tap.
                bubbles_[special->id] = c;
                if (special->state == UIEventState::Enter) Answer(kind, c);
            }
            break;
        case UIAnimType::Mineral:
            if (auto* mineral = As<MineralAnimContext>(c)) {
                if (mineral->state == MineralCaveAnimState::MoveToTar ||
                    mineral->state == MineralCaveAnimState::PutDownRes ||
                    mineral->state == MineralCaveAnimState::Back)
                    Answer(kind, c);
            }
            break;
        case UIAnimType::Train:
            if (auto* train = As<TrainAnimContext>(c)) {
                // Leave and Back wait like other answers, while UnlockBack is sent at once,
                // whatever the delay or hold.
                if (train->state == TrainAnimState::Leave || train->state == TrainAnimState::Back)
                    Answer(kind, c);
                else if (train->state == TrainAnimState::UnlockBack)
                    Send(kind, c);
            }
            break;
        // These kinds are recorded but get no answer.
        case UIAnimType::Storage:
        case UIAnimType::SpeedUp:
        case UIAnimType::Manager:
            break;
    }
}

void SceneStandIn::Answer(UIAnimType kind, std::shared_ptr<AnimEventContext> context, int extraFrames) {
    auto held = held_.find(static_cast<int>(kind));
    // A held kind must queue even with no delay. Sending here runs the listeners inside the
    // request's own call, so their new requests can reach OnMMEvent before this returns.
    if (DelayOf(kind) + extraFrames == 0 && (held == held_.end() || !held->second)) {
        Send(kind, context);
        return;
    }
    waiting_.push_back({kind, std::move(context), Engine::Time::frameCount(), extraFrames});
}

void SceneStandIn::Send(UIAnimType kind, const std::shared_ptr<AnimEventContext>& context) {
    // Recorded before the trigger, so that answers set off by this one come after it in the list.
    answers_.push_back({kind, context, Engine::Time::frameCount()});
    AnimEndEvent::Trigger(kind, context);
}

void SceneStandIn::LateUpdate() {
    SendDue(false);
}

void SceneStandIn::SendDue(bool all) {
    // Answers may bring new requests at once: take this frame's due answers out first.
    const int64_t now = Engine::Time::frameCount();
    std::vector<Due> due;
    // Answers that stay are moved up in place and keep their order: of A, B and C with only B due,
    // A and C remain.
    auto keep = waiting_.begin();
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        auto held = held_.find(static_cast<int>(it->kind));
        const bool isHeld = held != held_.end() && held->second;
        const bool ready = now - it->heard >= DelayOf(it->kind) + it->extraFrames;
        if (all || (ready && !isHeld))
            due.push_back(std::move(*it));
        else
            *keep++ = std::move(*it);
    }
    waiting_.erase(keep, waiting_.end());
    // Sent only once `waiting_` is settled, since a listener's new request may add to it.
    for (const Due& d : due) Send(d.kind, d.context);
}

void SceneStandIn::TapCustomer(OrderInfo* order) {
    auto tap = std::make_shared<ReceptionAnimContext>();
    tap->type = ReceptionAnimType::CreateOrder;
    tap->order = order;
    Send(UIAnimType::Reception, tap);
}

void SceneStandIn::CustomerLeaves(OrderInfo* order) {
    auto leave = std::make_shared<ReceptionAnimContext>();
    leave->type = ReceptionAnimType::Uncomplete;
    leave->order = order;
    Send(UIAnimType::Reception, leave);
}

void SceneStandIn::TapGoldPile() {
    auto tap = std::make_shared<ReceptionAnimContext>();
    tap->type = ReceptionAnimType::GetAllReward;
    Send(UIAnimType::Reception, tap);
}

// The bubble stays after the tap, so it can be tapped again. False means no request for this event
// is on hand.
bool SceneStandIn::TapBubble(const std::string& eventID) {
    auto it = bubbles_.find(eventID);
    if (it == bubbles_.end()) return false;
    Send(UIAnimType::SpecialEvent, it->second);
    return true;
}

std::vector<SceneStandIn::Message> SceneStandIn::Requests(UIAnimType kind) const {
    std::vector<Message> out;
    for (const Message& m : requests_)
        if (m.kind == kind) out.push_back(m);
    return out;
}

std::vector<SceneStandIn::Message> SceneStandIn::Answers(UIAnimType kind) const {
    std::vector<Message> out;
    for (const Message& m : answers_)
        if (m.kind == kind) out.push_back(m);
    return out;
}

// A special event still waiting for its answer is also in `bubbles_`, so `rebind` can meet the
// same context twice, once through each holder. The recorded messages are not passed to it.
void SceneStandIn::RebindWaiting(
    const std::function<void(UIAnimType, std::shared_ptr<AnimEventContext>&)>& rebind) {
    for (Due& d : waiting_) rebind(d.kind, d.context);
    for (auto& [id, bubble] : bubbles_) rebind(UIAnimType::SpecialEvent, bubble);
}

// Waiting answers and bubbles stay and can still be sent.
void SceneStandIn::ClearRecord() {
    requests_.clear();
    answers_.clear();
}

}  // namespace TestSupport
