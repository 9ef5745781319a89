/*
 * Plays the map's side of the tutorial: it takes an operation event, finds the figure or area it
 * names, moves the camera there, places the guide hand and reports back. OnMMEvent stores the
 * operation in m_curTutorialID and picks a handler, whose remaining work runs in callbacks after
 * the camera move, a walk or a delay. While that id is set and m_Camera_focus holds a transform,
 * OnUpdate makes the camera follow it. Callbacks hold figures through Ref and look them up again,
 * because a figure can vanish in between. Handlers leave through Report when the operation is
 * done, or through Miss when the scene lacks what they need.
 */
#include "tutorial/TutorialControl.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "config/GameConfig.h"
#include "config/GameKey.h"
#include "core/Debuger.h"
#include "core/LogUtil.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "events/TutorialOperate.h"
#include "save/SaveInfoManager.h"
#include "scene/FactoryMachine.h"
#include "scene/GameControl.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/MineArea.h"
#include "scene/Reception.h"
#include "scene/TrainArea.h"
#include "scene/TransportArea.h"
#include "scene/Worker.h"
#include "scene/actors/AreaManager.h"
#include "scene/actors/TrainCar.h"
#include "scene/actors/Truck.h"
#include "scene/service/Guest.h"
#include "scene/service/ManagerArea.h"
#include "scene/service/ReceptionGoldArea.h"
#include "ui/framework/UIOutManager.h"

namespace Brenlow::Game {

using Engine::Vector3;
using Op = TutorialOperate;
using Modules::Core::touch::GestureControl;

namespace {

// Every scene the program makes has the tutorial's control.
std::unique_ptr<BaseControl> MakeTutorialControl(GameControl* game) {
    return std::make_unique<TutorialControl>(game);
}
// The comma expression runs the setter during static initialisation and yields true; the variable
// exists to give that call a place.
[[maybe_unused]] const bool kMakerHandedIn =
    (GameControl::SetTutorialControlMaker(&MakeTutorialControl), true);

Vector3 Above(Vector3 p, float dy) {
    return {p.x, p.y + dy, p.z};
}

// The hand's clip for each pose: its fingertip reaches from the hand's root to the target.
const char* ClipOf(TutorialControl::HandPose pose) {
    // Pose and offset are chosen together by the callers: Below, for instance, goes with a hand
    // placed two units above its target. A pose without a case gets the plain "point" clip.
    switch (pose) {
        case TutorialControl::HandPose::Above:
            return "point_above";
        case TutorialControl::HandPose::Below:
            return "point_below";
        case TutorialControl::HandPose::Feet:
            return "point_feet";
        case TutorialControl::HandPose::FeetTaps:
            return "point_feet_taps";
        case TutorialControl::HandPose::BelowLeft:
            return "point_below_left";
        default:
            return "point";
    }
}

}  // namespace

// Callbacks made by Alive share this flag, so those still pending on the camera, a walker or a
// timer do nothing once the control is gone.
TutorialControl::~TutorialControl() {
    *alive = false;
}

// The lambda holds its own share of the flag, so it can read it after the control has been
// destroyed. An empty `fn` is allowed and gives a callback that does nothing.
TutorialControl::Callback TutorialControl::Alive(Callback fn) const {
    return [alive = alive, fn = std::move(fn)] {
        if (*alive && fn) fn();
    };
}

// The order alone is not enough: without a scene, or with no reception of that id on the map, the
// answer is false as well.
bool TutorialControl::HasCustomer(const std::string& receptionID, const std::string& orderID) {
    GameControl* root = GameControl::instance;
    GamePresenter* presenter = root ? root->GetGamePresenter() : nullptr;
    if (!presenter || !dynamic_cast<Reception*>(presenter->GetMapObject(receptionID))) return false;
    // A waiting order's customer walks in from the moment the order is made until it is taken.
    UI::OrderInfoSet* waiting = UI::SaveInfoManager::I()->WaitingOrderInfo_Save();
    const UI::OrderInfo* order = waiting ? waiting->TryGet(orderID) : nullptr;
    return order && order->state == UI::UIOrderState::WalkingOrder;
}

// Raises the game action state, the scene's answer that StepKit::GameAction waits for.
void TutorialControl::Report() {
    if (UI::UIOutManager* out = UI::UIOutManager::Find()) out->ChangeGameActionState(true);
}

// Undoes what a handler may have begun before it found something lacking: gestures come back on,
// the hand goes and the cleared id stops OnUpdate from following. The step is then ended with the
// reason instead of being reported as done.
void TutorialControl::Miss(const TutorialEvent& e, const std::string& what) {
    FixGestureState(true);
    FixGuideHandState(false, {}, nullptr);
    m_curTutorialID = Op::None;
    if (UI::UIOutManager* out = UI::UIOutManager::Find())
        out->EndTutorialStep("the scene has no " + what + " for " + ToString(e.operateID));
}

void TutorialControl::OnMMEvent(const TutorialEvent& e) {
    LogUtil::LogInfo("TutorialEvent", {ToString(e.operateID), e.areaID, e.subID, e.tarID});
    // Handled before the id is stored, so hiding the hand does not disturb the operation in
    // progress.
    if (e.operateID == Op::Opt_HideHand) {
        FixGuideHandState(false, {}, nullptr);
        return;
    }
    m_curTutorialID = e.operateID;
    switch (e.operateID) {
        case Op::Opt_T2:
        case Op::Opt_T3:
        case Op::Opt_T4:
            OnTreeTutorialEvent(e);
            break;
        case Op::Opt_T6_1:
        case Op::Opt_T6_2:
        case Op::Opt_T6_3:
        case Op::Opt_T7_1:
        case Op::Opt_T7_2:
        case Op::Opt_T7_3:
            OnMachineTutorialEvent(e);
            break;
        case Op::Opt_T9:
        case Op::Opt_T11_2:
        case Op::Opt_T8_1:
        case Op::Opt_T8_2:
            OnReceptionTutorialEvent(e);
            break;
        case Op::Opt_T1:
        case Op::Opt_T1_2:
            OnRoleComeTutorialEvent(e);
            break;
        case Op::Opt_T16:
        case Op::Opt_T17:
            OnCameraTutorialEvent(e);
            break;
        case Op::Opt_T18:
            OnBubbleTutorialEvent(e);
            break;
        case Op::Opt_T20:
            OnManagerTutorialEvent(e);
            break;
        case Op::Opt_T21_1:
        case Op::Opt_T21_2:
        case Op::Opt_T21_3:
        case Op::Opt_T22:
            OnMineTutorialEvent(e);
            break;
        default:
            break;
    }
}

void TutorialControl::OnUpdate() {
    Engine::Transform* focus = m_Camera_focus.Get();
    GestureControl* gesture = GestureControl::m_Instance;
    // Following needs both the id and a focus, so clearing either one stops it.
    if (m_curTutorialID == Op::None || !focus || !gesture) return;
    Engine::Camera* camera = gesture->GetGesTureCamera();
    if (!camera) return;
    const Vector3 c = camera->transform()->position();
    // A figure that leaves the map (the train on its way) is followed to the map's edge, no further.
    const Engine::Vector2 d =
        gesture->ClampedCenter(GetCameraDstPos(focus->position()), camera->orthographicSize());
    // The share of the remaining distance covered in this frame. At 0.25 a camera 8 units away
    // moves 2, then 1.5, slowing as it nears. The upper limit of 1 makes a very long frame land on
    // the target instead of shooting past it.
    const float t = std::clamp(FollowRate * Engine::Time::deltaTime(), 0.0f, 1.0f);
    gesture->UpGameCameraPosition({c.x + (d.x - c.x) * t, c.y + (d.y - c.y) * t, c.z});
}

// Starts the move and returns at once; `done` runs when the animation ends. With no gesture
// control it runs immediately, so a chain of steps goes on without a camera. An empty `done` is
// accepted.
void TutorialControl::MoveCamera(Vector3 p, float seconds, Callback done, bool withinMap) {
    FixGestureState(false);
    GestureControl* gesture = GestureControl::m_Instance;
    if (!gesture) {
        Debuger::LogError("教程 No game camera to move; the operation goes on where it stands");
        if (done) done();
        return;
    }
    Engine::Vector2 dst = GetCameraDstPos(p);
    // Clamped for the size the camera will have on arrival, not its present one, because the
    // visible area decides how near the edge the centre may go.
    if (withinMap) dst = gesture->ClampedCenter(dst, TutorialCameraSize);
    gesture->GameCameraAnimation(TutorialCameraSize, dst, seconds, 0.0f, Alive(std::move(done)));
}

// Runs `action` once, the next time `mover` reports that it is no longer running. A mover that
// already stands gives no such report, so callers that cannot be sure test IsRunning first.
// `mover` must not be null.
void TutorialControl::OnNextStop(WaypointWalker* mover, Callback action) {
    Engine::Ref<WaypointWalker> ref(mover);
    mover->SetOnRunStateListener([ref, action = Alive(std::move(action))](bool running) {
        if (running) return;
        // Clearing the listener destroys this lambda and its captures: keep what runs after it.
        const Callback run = action;
        // Cleared before the action runs, so a listener that the action itself installs is not
        // wiped.
        if (WaypointWalker* m = ref.Get()) m->SetOnRunStateListener({});
        run();
    });
}

// Shows or hides the one guide hand, which is made on first use and then reused. `pos` is in world
// space; a null parent puts the hand on the map's floor, while a figure as parent carries the hand
// along. Hiding ignores the other arguments and does not create a hand.
void TutorialControl::FixGuideHandState(bool active, Vector3 pos, Engine::Transform* parent, HandPose pose) {
    GuideHand* hand = m_GuideHand.Get();
    if (!active) {
        if (hand) hand->gameObject()->SetActive(false);
        return;
    }
    Engine::Transform* under = parent ? parent : Parent();
    if (!hand) {
        GamePrefabs* prefabs = GetGamePrefabs();
        hand = prefabs ? prefabs->AddRole<GuideHand>("GuideHand", under, pos) : nullptr;
        if (!hand) {
            Debuger::LogError("教程 The guide hand \"GuideHand\" could not be made");
            return;
        }
        m_GuideHand = hand;
    } else {
        // Reparenting with false keeps the local values, which mean something else under the new
        // parent, so position and scale are both set anew.
        hand->transform()->SetParent(under, false);
        hand->transform()->SetPosition(pos);
    }
    // The hand's size on the map whatever it goes with (a small figure, one facing the other way).
    Vector3 scale{1.0f, 1.0f, 1.0f};
    // Cancels the parent's scale: on a floor of scale 1, a figure of (-0.5, 0.5) gives the hand
    // (-2, 2), which multiplies out to (1, 1) on the map. The zero test avoids a division by zero
    // and leaves the scale at 1.
    if (Engine::Transform* floor = Parent(); floor && under != floor) {
        const Vector3 want = floor->lossyScale(), have = under->lossyScale();
        if (have.x != 0.0f && have.y != 0.0f) scale = {want.x / have.x, want.y / have.y, 1.0f};
    }
    hand->transform()->SetLocalScale(scale);
    hand->gameObject()->SetActive(true);
    // Track 0 is reused, so the new pose's clip replaces the one from the previous showing.
    if (auto* picture = hand->gameObject()->GetComponentInChildren<Engine::SkeletonAnimation>())
        if (Engine::AnimationState* state = picture->state()) state->SetAnimation(0, ClipOf(pose), true);
}

// Works with the worker assigned to the first tree of the first forest. Opt_T2 follows it to its
// next stop, Opt_T3 does the same and then points at it, and Opt_T4 handles a planter. The first
// two leave gestures off when they report; Opt_T4 turns them back on.
void TutorialControl::OnTreeTutorialEvent(const TutorialEvent& e) {
    FixGestureState(false);
    UI::SaveInfoManager* save = UI::SaveInfoManager::I();
    UI::ForestInfoSet* forests = save->ForestInfo_Save();
    if (!forests || forests->empty() || forests->front().second.trees.empty())
        return Miss(e, "first forest tree");
    const UI::Tree& tree = forests->front().second.trees.front();
    // A worker id of -1 means that nobody is assigned to the tree.
    if (tree.workerID == -1) return Miss(e, "worker at the first tree");
    GamePresenter* presenter = GetGamePresenter();
    const std::string key = std::to_string(tree.workerID);
    Worker* worker = presenter ? presenter->GetWorker(key) : nullptr;
    // The worker may not have a figure on the map yet. One is then made from the first record of
    // the first harvest hut, or of the first planter hut for Opt_T4, and filed under the tree's
    // worker id for later lookups.
    if (!worker && presenter) {
        const bool lumber = e.operateID != Op::Opt_T4;
        const UI::Worker* record = nullptr;
        if (lumber) {
            UI::HarvestInfoSet* huts = save->HarvestInfo_Save();
            if (huts && !huts->empty() && !huts->front().second.workers.empty())
                record = &huts->front().second.workers.front();
        } else {
            UI::PlanterInfoSet* huts = save->PlanterInfo_Save();
            if (huts && !huts->empty() && !huts->front().second.workers.empty())
                record = &huts->front().second.workers.front();
        }
        worker = record ? AddWorker(*record, lumber) : nullptr;
        if (worker) presenter->AddWorker(key, worker);
    }
    if (!worker) return Miss(e, "worker " + key + " at the first tree");

    const float hurry = 3.0f * GameConfig::WORKER_BASE_MOVE_SPEED;
    if (e.operateID == Op::Opt_T2) worker->SetSpeed(hurry);
    // Held still while the camera travels: the destination is read once, so a walking worker would
    // have left it by the time the camera arrives.
    worker->SetBlockMove(true);
    Engine::Ref<Worker> ref(worker);
    const Op op = e.operateID;
    MoveCamera(worker->transform()->position(), CameraSeconds, [this, ref, op, hurry] {
        Worker* w = ref.Get();
        // If the figure vanished during the move, the operation is still reported, or the step
        // would go on waiting.
        if (!w) return Report();
        switch (op) {
            case Op::Opt_T2:
                m_Camera_focus = w->transform();
                w->SetBlockMove(false);
                OnNextStop(w, [ref] {
                    if (Worker* stopped = ref.Get()) {
                        stopped->RefreshSpeed();
                        ResetCameraFocusTarget(stopped->transform());
                    }
                    m_curTutorialID = Op::None;
                    Report();
                });
                break;
            case Op::Opt_T3: {
                m_Camera_focus = w->transform();
                w->SetBlockMove(false);
                // Shared by the two ways to get here: straight away when the worker already
                // stands, or from the listener when it stops. The id is set again so that the
                // operation stays current while the hand is shown.
                auto pointAt = [this, ref] {
                    m_curTutorialID = Op::Opt_T3;
                    if (Worker* stopped = ref.Get()) {
                        stopped->RefreshSpeed();
                        FixGuideHandState(true, Above(stopped->transform()->position(), 2.0f), nullptr,
                                          HandPose::Below);
                        ResetCameraFocusTarget(stopped->transform());
                    }
                    Report();
                };
                if (w->IsRunning()) {
                    w->SetSpeed(hurry);
                    OnNextStop(w, pointAt);
                } else {
                    pointAt();
                }
                break;
            }
            default:  // Opt_T4
                if (w->IsRunning()) {
                    w->SetSpeed(hurry);
                    m_Camera_focus = w->transform();
                    // The listener is in place before the block is lifted below, so the stop
                    // cannot come before anyone listens for it.
                    OnNextStop(w, [ref] {
                        FixGestureState(true);
                        if (Worker* stopped = ref.Get()) {
                            stopped->RefreshSpeed();
                            ResetCameraFocusTarget(stopped->transform());
                        }
                        Report();
                    });
                } else {
                    FixGestureState(true);
                    ResetCameraFocusTarget(w->transform());
                    Report();
                }
                w->SetBlockMove(false);
                break;
        }
    });
}

void TutorialControl::OnMachineTutorialEvent(const TutorialEvent& e) {
    FixGestureState(false);
    GamePresenter* presenter = GetGamePresenter();
    auto* machine = dynamic_cast<FactoryMachine*>(presenter ? presenter->GetMapObject(e.areaID) : nullptr);
    if (!machine) return Miss(e, "peeling or cutting machine " + e.areaID);
    // The dialog target is preferred and the machine's own transform is the fallback. The point
    // lies two units lower, so an anchor at height 5 gives 3.
    Engine::Transform* anchor =
        machine->GetDialogTarget() ? machine->GetDialogTarget() : machine->transform();
    const Vector3 p = Above(anchor->position(), -2.0f);
    // The first operation of each group only brings the machine into view and clears the id; the
    // later ones keep the id and show the hand at the same point.
    const bool first = e.operateID == Op::Opt_T6_1 || e.operateID == Op::Opt_T7_1;
    const Op op = e.operateID;
    MoveCamera(p, first ? CameraSeconds : 0.38f, [this, p, first, op] {
        if (first) {
            m_curTutorialID = Op::None;
        } else {
            m_curTutorialID = op;
            FixGuideHandState(true, p, nullptr);
        }
        Report();
    });
}

// Serves four operations at one reception: its table, its coin pile and a customer picked by the
// order id in `subID`. What differs is who reports: the camera's arrival does it for Opt_T9 and
// Opt_T8_1, while Opt_T11_2 and Opt_T8_2 send no report from here.
void TutorialControl::OnReceptionTutorialEvent(const TutorialEvent& e) {
    FixGestureState(false);
    GamePresenter* presenter = GetGamePresenter();
    auto* reception = dynamic_cast<Reception*>(presenter ? presenter->GetMapObject(e.areaID) : nullptr);
    if (!reception) return Miss(e, "reception " + e.areaID);
    const Vector3 q = Above(reception->GetTableTargetPosition(), 2.0f);
    switch (e.operateID) {
        case Op::Opt_T9:
            FixGuideHandState(true, q, nullptr, HandPose::Below);
            MoveCamera(q, CameraSeconds, [] {
                m_curTutorialID = Op::Opt_T9;
                Report();
            });
            break;
        case Op::Opt_T11_2: {
            ReceptionGoldArea* pile = reception->GetGoldArea();
            if (!pile) return Miss(e, "coin pile at reception " + e.areaID);
            // Reported by the guided tap on the pile.
            const Vector3 g = pile->transform()->position();
            FixGuideHandState(true, g, nullptr);
            MoveCamera(g, CameraSeconds, {});
            break;
        }
        default: {  // Opt_T8_1, Opt_T8_2
            Guest* guest = reception->GetGuest(e.subID);
            if (!guest) return Miss(e, "customer of order " + e.subID + " at reception " + e.areaID);
            // Its walk's arrival would report the order uncompleted: it is dropped with the walk.
            guest->StopRun();
            guest->SetGuestStateType(GuestStateType::Idle, true, {});
            if (e.operateID == Op::Opt_T8_1) {
                const Vector3 door = reception->GetDoorPosition();
                // Moved to the door before the camera starts, so the customer is already there
                // when the view arrives.
                guest->transform()->SetPosition(door);
                MoveCamera(door, CameraSeconds, [] {
                    m_curTutorialID = Op::None;
                    Report();
                });
                break;
            }
            // The follow brings the camera onto the customer; the reception reports once its order counts
            // down. The hand taps quickly: the customer's meter fills with quick taps.
            FixGuideHandState(true, Above(guest->transform()->position(), 2.0f), nullptr, HandPose::FeetTaps);
            // No MoveCamera here: OnMMEvent has stored Opt_T8_2 in m_curTutorialID, so setting the
            // focus is enough for OnUpdate to bring the camera over.
            m_Camera_focus = guest->transform();
            break;
        }
    }
}

// Opt_T1 plays the arrival: a truck drives to the first parking slot, a worker appears beside it,
// and the truck leaves. Opt_T1_2 merely ends the scene by releasing gestures and focus and
// reporting.
void TutorialControl::OnRoleComeTutorialEvent(const TutorialEvent& e) {
    FixGestureState(false);
    if (e.operateID == Op::Opt_T1_2) {
        FixGestureState(true);
        m_Camera_focus = nullptr;
        m_curTutorialID = Op::None;
        Report();
        return;
    }
    GamePresenter* presenter = GetGamePresenter();
    auto* yard =
        dynamic_cast<TransportArea*>(presenter ? presenter->GetMapObject(GameKey::Transport_AREA) : nullptr);
    GamePrefabs* prefabs = GetGamePrefabs();
    // An empty slot list has to be refused here because front() is called on it later.
    if (!yard || yard->GetTruckInfos().empty() || !prefabs) return Miss(e, "truck yard with a parking slot");
    Truck* truck = prefabs->GetTruck(Parent(), yard->GetRandomInPosition());
    if (!truck) return Miss(e, "delivery truck");
    truck->gameObject()->SetActive(true);
    truck->SetGoodState(true);
    truck->SetCarOrientation(CarDirection::Top);
    Engine::Ref<Truck> car(truck);
    Engine::Ref<TransportArea> lot(yard);
    auto done = [] {
        FixGestureState(true);
        m_curTutorialID = Op::None;
        Report();
    };
    MoveCamera(truck->transform()->position(), CameraSeconds, [this, car, lot, done] {
        Truck* t = car.Get();
        TransportArea* y = lot.Get();
        // Checked again because the camera move took time; if the truck or the yard has gone, the
        // operation ends at once and is still reported.
        if (!t || !y || y->GetTruckInfos().empty()) return done();
        m_Camera_focus = t->transform();
        // Raised for the drive and put back to 0 when the truck has left.
        t->SetSortingOrder(1);
        t->RunToPosition(y->GetTruckInfos().front().GetWaitGuestPos(), Alive([this, car, lot, done] {
                             TransportArea* y2 = lot.Get();
                             // The first worker of the first hut steps off at the slot.
                             if (GamePresenter* p = GetGamePresenter(); p && y2)
                                 for (const auto& [id, worker] : p->GetWorkerMap())
                                     if (worker && worker->areaId == GameKey::WorkerHostel_AREA) {
                                         const Vector3 at = y2->GetTruckInfos().front().GetGoOnPos();
                                         worker->transform()->SetPosition(at);
                                         MoveCamera(at, 0.5f, {});
                                         break;
                                     }
                             // After a pause of one second the focus is released and the operation
                             // reported, so the step can go on while the truck is still driving
                             // off. done() comes before the check for truck and yard, so the
                             // report is sent even if either has gone.
                             WaitCallback(1.0f, Alive([car, lot, done] {
                                              Truck* t2 = car.Get();
                                              if (t2) ResetCameraFocusTarget(t2->transform());
                                              done();
                                              TransportArea* y3 = lot.Get();
                                              if (!t2 || !y3) return;
                                              // Uses nothing but the truck's own reference, so it
                                              // needs no Alive and still puts the truck away after
                                              // the control has gone. The truck is deactivated,
                                              // not destroyed.
                                              t2->RunToPosition(y3->GetRandomOutPosition(), [car] {
                                                  if (Truck* gone = car.Get()) {
                                                      gone->SetSortingOrder(0);
                                                      gone->gameObject()->SetActive(false);
                                                  }
                                              });
                                          }));
                         }));
    });
}

void TutorialControl::OnCameraTutorialEvent(const TutorialEvent& e) {
    FixGestureState(false);
    GestureControl* gesture = GestureControl::m_Instance;
    if (e.operateID == Op::Opt_T16) {
        auto done = [] {
            FixGestureState(true);
            m_curTutorialID = Op::None;
            Report();
        };
        // Without a gesture control the operation is completed on the spot, as MoveCamera does in
        // the same case.
        if (!gesture) return done();
        // The whole floor: the widest zoom over the map's origin, its middle (the map is not placed at
        // the world's origin).
        const Vector3 map = Parent() ? Parent()->position() : Vector3{};
        // Calls the animation directly because MoveCamera would zoom to TutorialCameraSize.
        gesture->GameCameraAnimation(gesture->GetMaxOrthographicSize(), {map.x, map.y}, CameraSeconds, 0.0f,
                                     Alive(done));
        return;
    }
    GamePresenter* presenter = GetGamePresenter();
    BaseVarRes* porter = presenter ? presenter->GetPorterWorker(e.subID) : nullptr;
    if (!porter) return Miss(e, "porter " + e.subID);
    // Opt_T17 looks at the porter named by `subID` and gives gestures back on arrival. The
    // porter's position is read once; the camera does not follow it.
    MoveCamera(porter->transform()->position(), CameraSeconds, [] {
        FixGestureState(true);
        m_curTutorialID = Op::None;
        Report();
    });
}

void TutorialControl::OnBubbleTutorialEvent(const TutorialEvent& e) {
    FixGestureState(false);
    GamePresenter* presenter = GetGamePresenter();
    BaseVarRes* target = presenter ? presenter->GetMapObject(e.areaID) : nullptr;
    // Unlike the handlers that call Miss, an absent target counts as done here: gestures return
    // and the step is told to go on.
    if (!target) {
        FixGestureState(true);
        m_curTutorialID = Op::None;
        Report();
        return;
    }
    const Vector3 b = target->GetBubblePosition();
    // The hand sits two units right of and above the bubble, so (4, 6) gives (6, 8), and the
    // BelowLeft pose points back at it. Nothing is reported from here, and gestures stay off.
    FixGuideHandState(true, {b.x + 2.0f, b.y + 2.0f, b.z}, nullptr, HandPose::BelowLeft);
    MoveCamera(b, CameraSeconds, {});
}

void TutorialControl::OnManagerTutorialEvent(const TutorialEvent& e) {
    GamePresenter* presenter = GetGamePresenter();
    auto* hall = dynamic_cast<ManagerArea*>(presenter ? presenter->GetMapObject(e.areaID) : nullptr);
    AreaManager* manager = hall ? hall->GetAreaManager(std::to_string(e.tarID)) : nullptr;
    if (!manager) {
        // No figure of that manager in the hall: nothing to point at, and the step is told at once.
        m_curTutorialID = Op::None;
        Report();
        return;
    }
    // Switched off after the lookup, so the early exit above has nothing to restore.
    FixGestureState(false);
    Engine::Ref<AreaManager> ref(manager);
    // The camera heads for the figure's focus position, while the hand waits for the arrival and
    // then takes the body's centre as it is at that moment. No report is sent from here.
    MoveCamera(manager->GetFocusPosition(), CameraSeconds, [this, ref] {
        // The hand on the figure's body, where a tap reaches it, going with it as it walks its round.
        if (AreaManager* m = ref.Get())
            FixGuideHandState(true, m->GetBodyCentre(), m->transform(), HandPose::Above);
    });
}

// Opt_T21_1 points at a cave; the other operations need a train station and its car. `area` may be
// null, in which case both casts give null and Miss ends the step.
void TutorialControl::OnMineTutorialEvent(const TutorialEvent& e) {
    GamePresenter* presenter = GetGamePresenter();
    BaseVarRes* area = presenter ? presenter->GetMapObject(e.areaID) : nullptr;
    if (e.operateID == Op::Opt_T21_1) {
        auto* cave = dynamic_cast<MineArea*>(area);
        if (!cave) return Miss(e, "cave " + e.areaID);
        // The guided tap opens the cave's window rather than unlocking it on the spot.
        cave->FixWaitUnLockState(false);
        FixGestureState(false);
        Engine::Ref<MineArea> ref(cave);
        MoveCamera(cave->transform()->position(), CameraSeconds, [this, ref] {
            if (MineArea* c = ref.Get()) FixGuideHandState(true, c->transform()->position(), nullptr);
        });
        return;
    }
    auto* station = dynamic_cast<TrainArea*>(area);
    GamePrefabs* prefabs = GetGamePrefabs();
    TrainCar* car = station && prefabs
                        ? prefabs->GetTrainCar(Parent(), e.areaID, station->transform()->position())
                        : nullptr;
    if (!car) return Miss(e, "train station " + e.areaID);
    Engine::Ref<TrainCar> ref(car);
    // The train runs past the map's edge: the camera goes as near as the map lets it, never beyond.
    constexpr bool WithinMap = true;
    switch (e.operateID) {
        case Op::Opt_T21_2: {
            auto finish = [] {
                FixGestureState(true);
                m_curTutorialID = Op::None;
                Report();
            };
            // A standing car will not report a stop, so the camera just visits it and the
            // operation finishes on arrival.
            if (!car->IsRunning()) {
                MoveCamera(car->transform()->position(), CameraSeconds, finish, WithinMap);
                break;
            }
            // Lets the train run for two seconds before the camera sets out. Gestures are not
            // touched until MoveCamera switches them off.
            WaitCallback(2.0f, Alive([this, ref, finish] {
                             TrainCar* c = ref.Get();
                             if (!c) return finish();
                             MoveCamera(
                                 c->transform()->position(), CameraSeconds,
                                 [this, ref, finish] {
                                     TrainCar* moving = ref.Get();
                                     // A car that stopped during the move would report only at a stop no
                                     // one causes.
                                     if (!moving || !moving->IsRunning()) return finish();
                                     // Set after the move has ended, so OnUpdate's following does
                                     // not compete with the camera animation.
                                     m_Camera_focus = moving->transform();
                                     OnNextStop(moving, [ref, finish] {
                                         if (TrainCar* stopped = ref.Get())
                                             ResetCameraFocusTarget(stopped->transform());
                                         finish();
                                     });
                                 },
                                 WithinMap);
                         }));
            break;
        }
        case Op::Opt_T21_3:
            FixGestureState(false);
            MoveCamera(
                car->transform()->position(), CameraSeconds,
                [this, ref] {
                    // The report is sent even if the car has vanished, in which case no hand is
                    // shown. Gestures stay off and the id stays set while the hand points.
                    if (TrainCar* c = ref.Get()) FixGuideHandState(true, c->transform()->position(), nullptr);
                    Report();
                },
                WithinMap);
            break;
        default: {  // Opt_T22
            FixGestureState(false);
            // After watching the train leave, the camera comes back to the station, where it will return.
            Engine::Ref<TrainArea> home(station);
            // The timeline is 0.3 seconds to reach the car, two seconds of following and 0.5
            // seconds back to the station, about 2.8 in all before gestures return and the report
            // goes out.
            MoveCamera(
                car->transform()->position(), 0.3f,
                [this, ref, home] {
                    TrainCar* c = ref.Get();
                    if (c) m_Camera_focus = c->transform();
                    WaitCallback(2.0f, Alive([this, ref, home] {
                                     // The id is still set at this point, so a focus left on the
                                     // train would let OnUpdate pull the camera away from the
                                     // station again.
                                     if (TrainCar* waited = ref.Get())
                                         ResetCameraFocusTarget(waited->transform());
                                     auto release = [] {
                                         FixGestureState(true);
                                         m_curTutorialID = Op::None;
                                         Report();
                                     };
                                     TrainArea* at = home.Get();
                                     // With the station gone there is nowhere to return to, so the
                                     // operation ends where the camera stands.
                                     if (!at) return release();
                                     // WithinMap is a compile-time constant passed by value, which
                                     // is why the nested lambdas can use it without capturing it.
                                     MoveCamera(at->GetMineCarTruckPath().front(), 0.5f, release, WithinMap);
                                 }));
                },
                WithinMap);
            break;
        }
    }
}

}  // namespace Brenlow::Game
