/*
 * Turns the simulation's reception requests into guest, gold and truck movements at a desk, and
 * reports back once a step is over. Requests arrive as AnimStartEvent, pass through
 * OnReceptionState and are answered with AnimEndEvent. InitData first rebuilds the desks from the
 * saved making, waiting and completed orders. A tap on a guest goes the other way: it asks for the
 * order to be seated, then checks whether that was granted. Steps finish in callbacks that may run
 * much later, so these carry ids and checked references and look the guest up again.
 */
#include "scene/service/ReceptionControl.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "config/ConfigManager.h"
#include "config/ReceptionConfig.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/GameObject.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/TutorialEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "media/AudioManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/OrderInfo.h"
#include "save/ReceptionDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/Reception.h"
#include "scene/TransportArea.h"
#include "scene/actors/Truck.h"
#include "scene/service/Guest.h"
#include "scene/service/ReceptionGoldArea.h"
#include "sim/OrderHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "ui/framework/UIOutManager.h"

namespace Brenlow::Game {

using UI::OrderInfo;
using UI::UIOrderState;
using Context = std::shared_ptr<ReceptionAnimContext>;
using T = ReceptionAnimType;

namespace {

// A new answer about the request's order (its own copy too, when it keeps one).
Context NewContext(const std::string& areaID, ReceptionAnimType type, const Context& about) {
    auto c = std::make_shared<ReceptionAnimContext>();
    c->areaID = areaID;
    c->type = type;
    if (about) {
        c->keptOrder = about->keptOrder;
        c->order = about->order;
    }
    return c;
}

// Carries just the pointer and leaves keptOrder unset, unlike the overload above, so the order has
// to stay in the save while the answer is handled.
Context NewContext(const std::string& areaID, ReceptionAnimType type, OrderInfo* order) {
    auto c = std::make_shared<ReceptionAnimContext>();
    c->areaID = areaID;
    c->type = type;
    c->order = order;
    return c;
}

// The one way out for answers here: the same animation type that OnMMEvent accepts on the start
// event goes back on the end event.
void Answer(const Context& c) {
    AnimEndEvent::Trigger(UIAnimType::Reception, c);
}

// This answer concerns the porter and no particular order, so area and order stay empty.
void AnswerTradeBusBack() {
    Answer(NewContext("", T::TradeBusBack, static_cast<OrderInfo*>(nullptr)));
}

// The text must be a number from first to last character. "12a" parses as 12 but stops early, so
// it counts as invalid and yields the largest int64, which sorts it behind the real ids.
int64_t IdValue(const std::string& id, bool& valid) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    valid = error == std::errc() && end == id.data() + id.size() && !id.empty();
    return valid ? value : std::numeric_limits<int64_t>::max();
}

}  // namespace

// The queue cap is read once, for the progression level at construction; nothing in this code
// reads it again later. OnClickTarget compares the number of orders in the making with it.
ReceptionControl::ReceptionControl(GameControl* gameControl) : BaseControl(gameControl) {
    const UI::ConfigManager* config = UI::ConfigManager::I();
    const UI::ReceptionConfig* row =
        config ? config->GetReceptionConfig(UI::PlayerHelper::GetProgressionLevel()) : nullptr;
    if (row)
        m_maxGuestCount = row->lineCap;
    else
        Debuger::LogError(
            "ReceptionControl: no reception row for the progression level; no order can be seated");
}

void ReceptionControl::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Reception) return;
    auto context = std::dynamic_pointer_cast<ReceptionAnimContext>(e.context);
    if (!context) {
        // The cast has already failed here, for a null context or one of another type; this second
        // call serves only for its log entry.
        AnimContextAs<ReceptionAnimContext>(e.context, "reception request");  // logs it
        return;
    }
    OnReceptionState(context);
}

void ReceptionControl::InitData() {
    BaseControl::InitData();
    InitReceptionState();
}

// Sorts by numeric value because text order would put "10" before "9". The pointers lead into the
// given map, so they hold only while its entries stay in place.
std::vector<OrderInfo*> ReceptionControl::SortById(OrderedMap<std::string, OrderInfo>& orders) {
    std::vector<std::pair<int64_t, OrderInfo*>> keyed;
    keyed.reserve(orders.size());
    for (auto& [key, order] : orders) {
        bool valid = false;
        const int64_t value = IdValue(order.id, valid);
        if (!valid)
            Debuger::LogError("ReceptionControl: order id '" + std::string(order.id) + "' is no number");
        // An order with an unreadable id is still kept, at the end: ids 10, x, 9 come out as 9,
        // 10, x.
        keyed.emplace_back(value, &order);
    }
    // A strict order on the value; equal ids keep their saved order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<OrderInfo*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [value, order] : keyed) sorted.push_back(order);
    return sorted;
}

// Makes sure the desk has a guest for the order before its state is set; a second call for the
// same order changes nothing. Creation can fail, which is logged only, so callers still have to
// test GetGuest for null.
void ReceptionControl::SupplyGuest(Reception& desk, const std::string& orderId) {
    if (desk.HasGuest(orderId)) return;
    GamePrefabs* prefabs = GetGamePrefabs();
    Guest* guest =
        prefabs ? prefabs->AddRole<Guest>("Guest", Parent(), desk.GetRandomBothPosition()) : nullptr;
    if (!guest) {
        Debuger::LogError("ReceptionControl: no guest could be made for order " + orderId);
        return;
    }
    desk.AddGuest(guest);
}

// Searches the presenter's whole resource map and returns the first desk holding the order, or
// null. It is meant for taps, where the guest is known but not the desk.
Reception* ReceptionControl::FindDesk(const std::string& orderId) const {
    GamePresenter* presenter = GetGamePresenter();
    if (!presenter) return nullptr;
    for (const auto& [key, res] : presenter->GetBaseVarResMap())
        if (auto* desk = dynamic_cast<Reception*>(res); desk && desk->HasOrder(orderId)) return desk;
    return nullptr;
}

// Restore -------------------------------------------------------------------------------------------------

void ReceptionControl::InitReceptionState() {
    UI::SaveInfoManager* save = UI::SaveInfoManager::I();
    GamePresenter* presenter = GetGamePresenter();
    if (!save || !presenter || !save->ReceptionInfo_Save()) return;
    for (auto& [key, record] : *save->ReceptionInfo_Save()) {
        auto* desk = dynamic_cast<Reception*>(presenter->GetMapObject(record.areaID));
        // Records whose area is not a reception on the current map are skipped.
        if (!desk) continue;
        Engine::Ref<Reception> deskRef(desk);
        // Copied because the walking callback below may run after this loop has moved on from the
        // record.
        const std::string areaID = record.areaID;
        desk->SetLevelSkin(record.level);

        // Orders in the making are placed before the waiting ones, each set in id order. The
        // restore passes false as the fifth argument of FixGuestState, where live requests pass
        // true.
        if (UI::OrderInfoSet* making = save->MakingOrderInfo_Save()) {
            for (OrderInfo* order : SortById(*making)) {
                const std::string id = order->id;
                SupplyGuest(*desk, id);
                // Progress is summed over the product lines: 2 of 3 and 1 of 4 show as 3 of 7.
                int done = 0, total = 0;
                for (const auto& line : order->productList) {
                    done += line.completeNum;
                    total += line.total;
                }
                // An order in this set that is not Producing gets its guest back in the queue as
                // Waiting, without a timer.
                const bool producing = order->state == UIOrderState::Producing;
                desk->FixGuestState(id, order->characterID, GuestState::Queue,
                                    producing ? OrderState::Producing : OrderState::Waiting, false,
                                    [deskRef, id, producing, done, total] {
                                        // The guest is looked up by id when the callback runs,
                                        // since the desk or the guest may be gone by then.
                                        Guest* guest = deskRef ? deskRef->GetGuest(id) : nullptr;
                                        if (guest && producing) guest->FixTimeDownState(true, done, total);
                                    });
                if (Guest* guest = desk->GetGuest(id); guest && order->multiple > 1)
                    guest->ShowSpecialEffect();
            }
        }
        if (UI::OrderInfoSet* waiting = save->WaitingOrderInfo_Save()) {
            for (OrderInfo* order : SortById(*waiting)) {
                const std::string id = order->id;
                SupplyGuest(*desk, id);
                // EmptyOrder and WalkingOrder guests had not queued yet, so they come back as Free
                // and report Uncomplete when their step ends. Other waiting orders go straight to
                // the queue and answer nothing.
                const bool walking =
                    order->state == UIOrderState::EmptyOrder || order->state == UIOrderState::WalkingOrder;
                UI::RecordRef<OrderInfo> ref(order);
                desk->FixGuestState(id, order->characterID, walking ? GuestState::Free : GuestState::Queue,
                                    walking ? OrderState::Create : OrderState::Waiting, false,
                                    [areaID, ref, walking] {
                                        if (walking) Answer(NewContext(areaID, T::Uncomplete, ref.get()));
                                    });
                // Only a WalkingOrder guest can be tapped for its order. An EmptyOrder guest keeps
                // no orderInfo here, and OnClickTarget then does nothing with the tap.
                if (Guest* guest = desk->GetGuest(id); guest && order->state == UIOrderState::WalkingOrder)
                    guest->orderInfo = order;
            }
        }
        // Gold is shown once per completed order, but the sound plays once per desk: three
        // completed orders give three ShowGold calls and one sound.
        const UI::OrderInfoSet* completed = save->CompleteOrderInfo_Save();
        if (completed && !completed->empty()) {
            if (ReceptionGoldArea* gold = desk->GetGoldArea())
                for (size_t i = 0; i < completed->size(); ++i) gold->ShowGold();
            AudioManager::PlayAudioFromKey(AudioClipKey::reception_order_finished, false);
        }
    }
}

// Requests ------------------------------------------------------------------------------------------------

void ReceptionControl::OnReceptionState(const Context& c) {
    if (c->areaID.empty()) return;
    GamePresenter* presenter = GetGamePresenter();
    auto* desk = dynamic_cast<Reception*>(presenter ? presenter->GetMapObject(c->areaID) : nullptr);
    if (!desk) {
        NativeBridge::NativeBridgeManager::SendLogException(
            "OnReceptionState: baseVarRes is null,  areaID: " + c->areaID);
        return;
    }
    // Has to come before the order check, because collecting the rewards needs no order and would
    // otherwise be dropped there.
    if (c->type == T::GetAllReward) {
        if (ReceptionGoldArea* gold = desk->GetGoldArea()) gold->HideGold({});
        return;
    }
    OrderInfo* order = c->order;
    if (!order) return;
    // The id is copied while the order surely exists; PreComplete goes on with it after the order
    // may have been dropped.
    const std::string id = order->id;
    SupplyGuest(*desk, id);
    Engine::Ref<Reception> deskRef(desk);

    switch (c->type) {
        // The guest is sent out as Free, and the end of that step is answered with Uncomplete. The
        // callback holds the request itself, so an order copy kept in it lives until the answer.
        case T::CreateOrder: {
            const std::string areaID = c->areaID;
            desk->FixGuestState(id, order->characterID, GuestState::Free, OrderState::Create, true,
                                [areaID, c] { Answer(NewContext(areaID, T::Uncomplete, c)); });
            if (Guest* guest = desk->GetGuest(id)) {
                // Only a WalkingOrder is offered for tapping; for any other state an earlier offer
                // is cleared.
                guest->orderInfo = order->state == UIOrderState::WalkingOrder ? order : nullptr;
                guest->HideSpecialEffect();
                guest->FixTimeDownState(false, 0, 0);
            }
            return;
        }
        case T::Producing: {
            // The progress is copied now, so the timer shows the numbers of this request even if
            // the callback runs later.
            const int current = c->currentNum, total = c->totalNum;
            desk->FixGuestState(id, order->characterID, GuestState::Queue, OrderState::Producing, true,
                                [deskRef, id, current, total] {
                                    Guest* guest = deskRef ? deskRef->GetGuest(id) : nullptr;
                                    if (!guest) return;
                                    guest->FixTimeDownState(true, current, total);
                                    // From here on the callback only closes tutorial step
                                    // Opt_T8_2: gestures return, the camera goes to this guest,
                                    // and the step is cleared so that later Producing requests
                                    // stop after the timer.
                                    if (m_curTutorialID != TutorialOperate::Opt_T8_2) return;
                                    FixGestureState(true);
                                    ResetCameraFocusTarget(guest->transform());
                                    m_curTutorialID = TutorialOperate::None;
                                    if (UI::UIOutManager* facade = UI::UIOutManager::I())
                                        facade->ChangeGameActionState(true);
                                });
            return;
        }
        // Only the gold and the sound belong to this step; the guest's departure is started by
        // PreComplete.
        case T::Complete:
            AudioManager::PlayAudioFromKey(AudioClipKey::reception_order_finished, false);
            if (ReceptionGoldArea* gold = desk->GetGoldArea()) gold->ShowGold();
            return;
        case T::Uncomplete:
        case T::Cancel:
            // Without this check a repeated request would send off an order the desk no longer
            // holds.
            if (!desk->HasOrder(id)) return;
            if (Guest* guest = desk->GetGuest(id)) {
                guest->HideSpecialEffect();
                guest->FixTimeDownState(false, 0, 0);
            }
            desk->FixGuestState(id, order->characterID, GuestState::Out, OrderState::End, true, {});
            return;
        case T::PreComplete:
            // The tutorial step is closed before the answer, so the camera focus and the step are
            // already cleared when listeners react to it.
            if (m_curTutorialID == TutorialOperate::Opt_T10) {
                m_curTutorialID = TutorialOperate::None;
                m_Camera_focus = nullptr;
                FixGestureState(true);
            }
            // The rules complete the order inside the answer, and may pay and drop it: only its id goes on.
            Answer(c);
            TruckHandOver(*desk, id, c->truckAreaID, true);
            return;
        case T::RefreshOrderProcess:
            // A Priority order gets no progress update, nor does one that has already left the
            // desk.
            if (order->state == UIOrderState::Priority || !desk->HasOrder(id)) return;
            if (Guest* guest = desk->GetGuest(id)) guest->FixTimeDownState(true, c->currentNum, c->totalNum);
            return;
        // No guest takes part: the truck is loaded and exchanged at once.
        case T::CompleteAutoOrder:
            TruckHandOver(*desk, id, c->truckAreaID, false);
            return;
        // The guest now queues as Waiting, with its timer hidden until a Producing request shows
        // it.
        case T::EnterSeat: {
            desk->FixGuestState(id, order->characterID, GuestState::Queue, OrderState::Waiting, true, {});
            Guest* guest = desk->GetGuest(id);
            if (!guest) return;
            guest->FixTimeDownState(false, 0, 0);
            if (order->multiple > 1) {
                guest->ShowSpecialEffect();
                Engine::Vector3 tip = guest->GetHeadTopPosition();
                // The tip sits 2 units below the top of the head: a head top at y 5 puts it at y
                // 3.
                tip.y -= 2.0f;
                if (GamePrefabs* prefabs = GetGamePrefabs())
                    prefabs->ShowCrashTip(guest->transform(), tip, true, {});
            }
            return;
        }
        default:
            return;
    }
}

// The way out on foot when no truck can be used. Effect and timer are cleared first, because the
// guest may not be found by its order id after RemoveGuest.
void ReceptionControl::WalkOff(Reception& desk, const std::string& orderId) {
    if (!desk.HasOrder(orderId)) return;
    if (Guest* guest = desk.GetGuest(orderId)) {
        guest->HideSpecialEffect();
        guest->FixTimeDownState(false, 0, 0);
    }
    desk.RemoveGuest(orderId, true, OrderState::End, {});
}

// Loads the order's truck, lets the guest board if one is expected, then has the yard exchange the
// truck for a new one. The porter is freed by a TradeBusBack answer either at once or when the
// exchange ends, not both.
void ReceptionControl::TruckHandOver(Reception& desk, const std::string& id, const std::string& truckAreaID,
                                     bool withGuest) {
    GamePresenter* presenter = GetGamePresenter();
    GamePrefabs* prefabs = GetGamePrefabs();
    auto* yard = dynamic_cast<TransportArea*>(presenter ? presenter->GetMapObject(truckAreaID) : nullptr);
    TruckInfo* slot = yard && prefabs ? yard->GetTruck(id) : nullptr;
    if (!slot) {
        // A missing yard or missing prefabs is only logged here, while a yard without a truck for
        // this order is reported through the native bridge along with the StopUpdate state.
        if (!yard || !prefabs) {
            Debuger::LogError("ReceptionControl: no truck yard '" + truckAreaID + "' for order " + id);
        } else {
            const bool stop = UI::ProfitManager::I() && UI::ProfitManager::I()->StopUpdate();
            const std::string stopText = stop ? "True" : "False";
            NativeBridge::NativeBridgeManager::SendLogException(
                withGuest
                    ? StringFormat::Format(
                          "ReceptionAnimType.PreComplete orderId {0},truckInfo is null,StopUpdate: {1}", id,
                          stopText)
                    : StringFormat::Format(
                          "ReceptionAnimType.CompleteAutoOrder truckInfo is null,StopUpdate: {0}", stopText));
        }
        // Without a truck the trade porter is still freed, and the guest leaves on foot.
        AnswerTradeBusBack();
        if (withGuest) WalkOff(desk, id);
        return;
    }
    // With a slot free besides this one the porter goes back to work at once, else once the new truck parked.
    const bool answered = yard->HasFreeTruck();
    // Read before the truck is loaded and then captured, so later changes in the yard can't cause
    // a second answer.
    if (answered) AnswerTradeBusBack();
    yard->LoadTruck(*slot);
    // The callbacks keep the slot's position rather than its address, which could go stale if the
    // list is rebuilt. The subtraction needs GetTruck to return an element of that same list: the
    // third slot gives index 2.
    const auto index = static_cast<size_t>(slot - yard->GetTruckInfos().data());
    Engine::Ref<TransportArea> yardRef(yard);
    Engine::Ref<GamePrefabs> prefabsRef(prefabs);
    Engine::Ref<Engine::Transform> parent(Parent());
    auto exchange = [yardRef, prefabsRef, parent, index, answered] {
        // The yard, the prefabs and the index are tested again, because the guest may have taken a
        // while to board.
        if (!yardRef || !prefabsRef || index >= yardRef->GetTruckInfos().size()) return;
        yardRef->ExchangeTruck(yardRef->GetTruckInfos()[index], *prefabsRef, parent.Get(), [answered] {
            if (!answered) AnswerTradeBusBack();
        });
    };
    // The answer sent before this call may already have removed the order from the desk; then
    // there is nobody to wait for.
    if (!withGuest || !desk.HasOrder(id)) {
        exchange();
        return;
    }
    // The loaded truck waits for its customer, who boards and leaves the desk; then the trucks exchange.
    Engine::Ref<Reception> deskRef(&desk);
    // The boarding point is taken as plain coordinates, so the later steps don't need the slot
    // pointer.
    const Engine::Vector3 boarding = slot->GetGoOnPos();
    auto board = [deskRef, id, boarding, exchange] {
        Guest* guest = deskRef ? deskRef->GetGuest(id) : nullptr;
        // If the guest vanished while the truck drove up, the exchange still goes ahead, so the
        // truck is not left waiting.
        if (!guest) return exchange();
        guest->FixTimeDownState(false, 0, 0);
        // The guest is held directly because its desk record is removed first, after which the
        // order id may no longer lead to it.
        Engine::Ref<Guest> boarder(guest);
        guest->RunToPosition(boarding.x, boarding.y, 0.0f, [deskRef, id, boarder, exchange] {
            if (deskRef) deskRef->RemoveGuest(id, false, OrderState::End, {});
            if (boarder) {
                boarder->HideSpecialEffect();
                boarder->gameObject()->SetActive(false);
            }
            exchange();
        });
    };
    // A slot without a truck actor has nothing to drive up, so the guest boards straight away.
    if (Truck* truck = slot->truck.Get())
        truck->RunToPosition(slot->GetWaitGuestPos(), board);
    else
        board();
}

// Taps ----------------------------------------------------------------------------------------------------

bool ReceptionControl::OnClickTarget(BaseRes* res, Engine::Vector2 /*worldPos*/) {
    auto* guest = dynamic_cast<Guest*>(res);
    if (!guest) return false;
    OrderInfo* order = guest->orderInfo;
    if (!order) return true;
    // orderInfo is a bare pointer into the save, so it must be confirmed as live before its fields
    // are read.
    if (!UI::OrderHelper::FindLiveOrder(order)) {
        guest->orderInfo = nullptr;  // dropped since it was offered
        return true;
    }
    if (m_curTutorialID == TutorialOperate::Opt_T8_2) {
        // During this tutorial step only the guest under the camera focus reacts. It is held in
        // place until the guide callback releases it.
        if (GetCameraFocusTarget() != guest->transform()) return true;
        guest->SetBlockMove(true);
    }
    UI::SaveInfoManager* save = UI::SaveInfoManager::I();
    const UI::OrderInfoSet* making = save ? save->MakingOrderInfo_Save() : nullptr;
    // With a full queue the request goes out at once and the guest keeps its offer, so it can be
    // tapped again. With a cap of 4, a fourth order in the making leads here, while three let the
    // tap continue.
    if (making && static_cast<int>(making->size()) >= m_maxGuestCount) {
        Answer(NewContext("", T::CreateOrder, order));
        return true;
    }
    if (!guest->OnClick()) return true;
    // The offer is withdrawn while the guide runs, so a second tap does nothing;
    // ResumeRefusedGuest gives it back if the order was not seated.
    guest->orderInfo = nullptr;
    Engine::Ref<Guest> taken(guest);
    UI::RecordRef<OrderInfo> ref(order);
    const std::string id = order->id;
    // The desk and the id are found now, while the order is known to be live; by the time of the
    // callback it may have been dropped.
    Engine::Ref<Reception> desk(FindDesk(id));
    guest->FixGuideState(true, true, [desk, taken, ref, id] {
        if (!taken) return;
        // The step itself stays set here; the Producing request for the seated order clears it.
        if (m_curTutorialID == TutorialOperate::Opt_T8_2) {
            TutorialEvent::Trigger(TutorialOperate::Opt_HideHand);
            taken->SetBlockMove(false);
        }
        Answer(NewContext("", T::CreateOrder, ref.get()));
        // Runs after the answer because only then does the desk's record show whether the order
        // was seated.
        if (desk) ResumeRefusedGuest(*desk, taken.Get(), id);
    });
    return true;
}

// Puts a guest back on its way when its tap did not lead to a seat. It must follow the CreateOrder
// answer directly, as it judges the outcome by the guest's state at the desk.
void ReceptionControl::ResumeRefusedGuest(Reception& desk, Guest* guest, const std::string& orderId) {
    const GuestData* record = desk.FindRecord(orderId);
    // A seated order's guest went to the queue inside the answer.
    if (!record || record->guestState != GuestState::Free || record->guest.Get() != guest) return;
    UI::SaveInfoManager* save = UI::SaveInfoManager::I();
    UI::OrderInfoSet* waiting = save ? save->WaitingOrderInfo_Save() : nullptr;
    OrderInfo* order = waiting ? waiting->TryGet(orderId) : nullptr;
    // The order is gone or no longer on offer, so the guest has nothing to wait for and leaves the
    // desk.
    if (!order || order->state != UIOrderState::WalkingOrder) {
        desk.RemoveGuest(orderId, true, OrderState::End, {});
        return;
    }
    // The order is read afresh from the waiting set instead of reusing the tapped pointer. With
    // the offer restored and the guide ended, the guest walks on and can be tapped again.
    guest->orderInfo = order;
    guest->FixGuideState(false, false, {});
    guest->ResumeRun();
}

}  // namespace Brenlow::Game
