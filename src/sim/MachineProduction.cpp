/*
 * Drives peeling and cutting machines through one shared production cycle, written as templates
 * over a family type that supplies the records, pay, output and save file. Timed passes start idle
 * operators and release waiting ones; from there each finished animation is answered by an End
 * method, which moves the saved operator state on, saves it and publishes the next animation
 * request. The operator state in the save record is what links the passes and the answers, so the
 * steps must come in cycle order: fetch, walk back, produce, carry, store, free. Separate passes
 * end due constructions, open the machine's piles and, for cutting, refresh the product list.
 */
#include "sim/MachineProduction.h"

#include <algorithm>
#include <memory>

#include "config/ConfigManager.h"
#include "core/BigNum.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/RedDotEvent.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/BubbleCheck.h"
#include "sim/IntervalTimer.h"
#include "sim/PlayerHelper.h"
#include "sim/ProductionScheduler.h"
#include "sim/PropsHelper.h"
#include "sim/TaskHelper.h"

namespace Brenlow::UI {

namespace {

SaveInfoManager& Save() {
    return *SaveInfoManager::I();
}
const ConfigManager& Config() {
    return *ConfigManager::I();
}

// Null when the storage set is missing or holds no pile for the id, so callers must check before
// use.
StorageDetailInfo* StorageOf(const std::string& areaID) {
    StorageInfoSet* storages = Save().StorageInfo_Save();
    return storages ? storages->TryGet(areaID) : nullptr;
}

// Looks at the first entry of the pile only; null for a missing or empty pile. The pointer goes
// into the live vector, so do not keep it across a change of the pile's props.
StorageProp* FirstItem(const std::string& areaID) {
    StorageDetailInfo* pile = StorageOf(areaID);
    return pile && !pile->props.empty() ? &pile->props[0] : nullptr;
}

// The manager's addition is a percentage on top of the full price: 25 gives 1 + 25 / 100 = 1.25,
// and 0 leaves the gold unchanged.
float CashFactor(const BaseDetailInfo& machine) {
    return 1.0f + static_cast<float>(machine.managerCashAddition) / 100.0f;
}

BigNum Gold(const std::string& value) {
    return BigNum(std::string_view(value));
}

// What one cycle of a machine pays, and what its request shows.
struct Pay {
    BigNum gold{0, 0};
    BigNum shown{0, 0};
};

// The peeling side of what the templates below ask of a family. A member used there has to exist
// in both family types with a matching signature, or the instantiation does not compile.
struct PeelingFamily {
    using Record = PeelingDetailInfo;
    using Context = PeelingAnimContext;
    static constexpr UIAnimType Kind = UIAnimType::Peeling;
    static constexpr SaveInfoType File = SaveInfoType::Peeling;
    static constexpr TutorialStep UnlockHold = TutorialStep::Tul_6;
    static PeelingInfoSet* Set() { return Save().PeelingInfo_Save(); }

    static Pay CyclePay(const Record& m) {
        const PeelingConfig* row = Config().GetPeelingConfig(m.level);
        // Without a level row the pay is zero, but the cycle still runs on and the goods are still
        // stored.
        if (!row) return {};
        const BigNum gold = Gold(row->goldValue) * CashFactor(m);
        return {gold, gold};
    }
    // Units one cycle puts into the output.
    static int Output(const Record&) { return 1; }
    static bool RoomAtOutput(const Record& m) {
        const StorageDetailInfo* out = StorageOf(m.proStorageID);
        return out && !PropsHelper::IsStorageFull(*out, 0);
    }
    // The amount reported is written out here apart from Output, so the two must be changed
    // together.
    static void ReportMade(const Record&) { TaskHelper::ExecuteTask(TaskType::make, {"101002", "1"}); }
    // Empty because the shared put-in step calls it for both families and peeling keeps no count
    // of stored goods.
    static void CountStored(const Record&) {}
};

struct CuttingFamily {
    using Record = CuttingDetailInfo;
    using Context = CuttingAnimContext;
    static constexpr UIAnimType Kind = UIAnimType::Cutting;
    static constexpr SaveInfoType File = SaveInfoType::Cutting;
    static constexpr TutorialStep UnlockHold = TutorialStep::Tul_7;
    static CuttingInfoSet* Set() { return Save().CuttingInfo_Save(); }

    static Pay CyclePay(const Record& m) {
        const CuttingLevelConfig* row = Config().GetCuttingLevelConfig(m.ID, m.level);
        if (!row) return {};
        // The gold paid carries the manager's addition, the amount shown is the bare row value: a
        // row of 200 with an addition of 25 pays 250 and shows 200. Peeling shows what it pays.
        return {Gold(row->goldValue) * CashFactor(m), Gold(row->goldValue)};
    }
    static int Output(const Record& m) {
        const CuttingConfig* kind = Config().GetCuttingConfig(m.ID);
        // One cycle yields a whole batch, sized by the machine's kind and not by its level; an
        // unknown kind yields 0.
        return kind ? kind->brenlowValue : 0;
    }
    // The whole batch must fit, since it is stored in one go. With max 20 and a batch of 4, a pile
    // of 16 takes it (20 >= 20) and a pile of 17 makes the operator wait (20 >= 21 fails). A pile
    // without an entry counts as no room.
    static bool RoomAtOutput(const Record& m) {
        const StorageProp* out = FirstItem(m.proStorageID);
        return out && out->max >= out->num + Output(m);
    }
    static void ReportMade(const Record& m) {
        if (const CuttingConfig* kind = Config().GetCuttingConfig(m.ID))
            TaskHelper::ExecuteTask(TaskType::make,
                                    {std::to_string(kind->brenlowType), std::to_string(kind->brenlowValue)});
    }
    // Machine kinds other than these two add to no counter.
    static void CountStored(const Record& m) {
        if (m.ID == 230001) PlayerHelper::AddTarDataCount(PlayerHelper::Add_Plank_SaveKey, Output(m));
        if (m.ID == 230002) PlayerHelper::AddTarDataCount(PlayerHelper::Add_Strip_SaveKey, Output(m));
    }
};

template <class F>
std::shared_ptr<typename F::Context> Request(FactoryAnimType type, typename F::Record& m) {
    auto c = std::make_shared<typename F::Context>();
    c->type = type;
    c->areaID = m.areaID;
    // The address of the live save record, not a copy: listeners read what the record holds at
    // that moment, and the shared context does not keep the record alive.
    c->detailInfo = &m;
    return c;
}

template <class F>
void Publish(const std::shared_ptr<typename F::Context>& c) {
    AnimStartEvent::Trigger(F::Kind, c);
}

// The machine and its operator for an answer; null when the machine or its operator is missing.
template <class F>
typename F::Record* MachineOf(const std::string& areaID) {
    auto* set = F::Set();
    typename F::Record* m = set ? set->TryGet(areaID) : nullptr;
    return m && m->mOperator ? m : nullptr;
}

// Dereferences the operator, so callers must have ruled out a machine without one.
template <class F>
bool Rests(typename F::Record& m) {
    return BubbleCheck::Run(*m.mOperator, UIOperatorState::Relax, UIOperatorState::Free, F::File);
}

// Sends the free operator of each built machine to its input pile. States are changed for the
// whole pass first, then saved once, then published, so a listener never runs inside the loop over
// the set. Requests collected before a pausing bubble are still saved and sent.
template <class F>
void Fetch(bool autoSave) {
    auto* set = F::Set();
    if (!set) return;
    std::vector<std::shared_ptr<typename F::Context>> requests;
    for (auto& [id, m] : *set) {
        if (m.level < 1 || m.state != UIBuildingState::Unlock || !m.mOperator ||
            m.mOperator->state != UIOperatorState::Free)
            continue;
        // A pausing bubble ends the whole pass: later machines wait for the next one.
        if (Rests<F>(m)) break;
        const StorageProp* input = FirstItem(m.resStorageID);
        // An operator with nothing to fetch stays Free and is looked at again on the next pass.
        // The unit itself is taken later, when the walk to the pile ends.
        if (!input || input->num < 1) continue;
        m.mOperator->state = UIOperatorState::MoveToRes;
        m.mOperator->tarAreaID = m.resStorageID;
        requests.push_back(Request<F>(FactoryAnimType::MoveToGetRes, m));
    }
    // With autoSave off the new states stay in memory for the caller to save; the requests go out
    // either way.
    if (autoSave && !requests.empty()) Save().WriteSaveInfo(F::File);
    for (const auto& c : requests) Publish<F>(c);
}

// Picks up operators that found the output full and lets them store once there is room. The goods
// are added when the put-in animation is answered, not here.
template <class F>
void PutInPass(bool autoSave) {
    auto* set = F::Set();
    if (!set) return;
    std::vector<std::shared_ptr<typename F::Context>> requests;
    for (auto& [id, m] : *set) {
        if (m.level <= 0 || m.state != UIBuildingState::Unlock || !m.mOperator ||
            m.mOperator->state != UIOperatorState::WaitPutInStorage || !F::RoomAtOutput(m))
            continue;
        m.mOperator->state = UIOperatorState::PutInStorage;
        m.mOperator->tarAreaID = m.proStorageID;
        requests.push_back(Request<F>(FactoryAnimType::PutInStorage, m));
    }
    if (autoSave && !requests.empty()) Save().WriteSaveInfo(F::File);
    for (const auto& c : requests) Publish<F>(c);
}

template <class F>
void EndMoveToGetRes(const std::string& areaID) {
    typename F::Record* m = MachineOf<F>(areaID);
    // Only a fetch goes on to the machine. The walk back after a put-in is answered too, and must not start a
    // cycle of its own: the next fetch pass does, once the input holds a unit.
    if (!m || m->mOperator->state != UIOperatorState::MoveToRes) return;
    // Leaving MoveToRes before anything is published also makes a repeated answer harmless: it
    // fails the check above and takes no second unit.
    m->mOperator->state = UIOperatorState::MoveBack;
    m->mOperator->tarAreaID = m->areaID;
    Save().WriteSaveInfo(F::File);
    // The pile's id is copied first, so taking the unit after the publish does not depend on what
    // listeners did to the record.
    const std::string input = m->resStorageID;
    Publish<F>(Request<F>(FactoryAnimType::MoveBackToProduce, *m));
    PropsHelper::ChangeStorageResNum(input, -1, true, 0);
}

template <class F>
void EndMoveBackToProduce(const std::string& areaID) {
    typename F::Record* m = MachineOf<F>(areaID);
    if (!m) return;
    m->mOperator->state = UIOperatorState::Producing;
    Save().WriteSaveInfo(F::File);
    Publish<F>(Request<F>(FactoryAnimType::Producing, *m));
}

// Pays for the cycle here, before the goods are stored, so a machine facing a full output has
// already been paid. The operator's state is not checked and each call pays, so this must be
// answered once per cycle.
template <class F>
void EndProducing(const std::string& areaID) {
    typename F::Record* m = MachineOf<F>(areaID);
    if (!m) return;
    const Pay pay = F::CyclePay(*m);
    m->mOperator->state = UIOperatorState::MoveToStorage;
    m->mOperator->tarAreaID = m->proStorageID;
    auto request = Request<F>(FactoryAnimType::MoveToStorage, *m);
    // Set before the publish, because listeners get the request as it stands at that moment.
    request->coin = pay.shown;
    PropsHelper::AddGoldNum(pay.gold);
    Save().WriteSaveInfo(F::File);
    Publish<F>(request);
    F::ReportMade(*m);
}

template <class F>
void EndMoveToStorage(const std::string& areaID) {
    typename F::Record* m = MachineOf<F>(areaID);
    if (!m) return;
    FactoryAnimType step = FactoryAnimType::PutInStorage;
    if (F::RoomAtOutput(*m)) {
        m->mOperator->state = UIOperatorState::PutInStorage;
    } else {
        // A waiting operator is not Free, so the fetch pass skips it and the machine starts no new
        // cycle until PutInPass finds room.
        m->mOperator->state = UIOperatorState::WaitPutInStorage;
        step = FactoryAnimType::WaitPutInStorage;
    }
    Save().WriteSaveInfo(F::File);
    Publish<F>(Request<F>(step, *m));
}

template <class F>
void EndPutInStorage(const std::string& areaID) {
    typename F::Record* m = MachineOf<F>(areaID);
    if (!m) return;
    PropsHelper::ChangeStorageResNum(m->proStorageID, F::Output(*m), true, 0);
    // The operator walks back free in every case; a pausing bubble puts it to rest at the next fetch pass.
    if (Rests<F>(*m)) m->mOperator->tarAreaID = m->resStorageID;
    m->mOperator->state = UIOperatorState::Free;
    m->mOperator->tarAreaID = m->resStorageID;
    Save().WriteSaveInfo(F::File);
    // The walk back uses the same animation type as a fetch. The state is Free by now, so
    // EndMoveToGetRes drops an answer that arrives in that state and no unit leaves the input.
    Publish<F>(Request<F>(FactoryAnimType::MoveToGetRes, *m));
    F::CountStored(*m);
}

template <class F>
bool Unlock(const std::string& areaID) {
    auto* set = F::Set();
    typename F::Record* m = set ? set->TryGet(areaID) : nullptr;
    if (!m) {
        Debuger::LogError("机器 解锁的区域" + areaID + "不存在");
        return false;
    }
    // Both build times are cleared along with the state change, which keeps CheckUnlock from
    // finding the machine due again. The level is left alone.
    m->buildOverTime = 0;
    m->state = UIBuildingState::Unlock;
    m->buildTotalTime = 0;
    Save().WriteSaveInfo(F::File);
    return true;
}

// The piles of a machine whose construction ended.
template <class F>
void UnlockPiles(const std::string& areaID, bool notify) {
    // Dereferenced without a check: call this only after Unlock returned true for the same id.
    typename F::Record& m = *F::Set()->TryGet(areaID);
    StorageDetailInfo* out = StorageOf(m.proStorageID);
    StorageDetailInfo* in = StorageOf(m.resStorageID);
    if (out) out->state = UIBuildingState::Unlock;
    if (in) in->state = UIBuildingState::Unlock;
    // Saved before the events, so listeners find both piles already open. Without notify the piles
    // open just the same and the build task is still reported; only the area events are left out.
    Save().WriteSaveInfo(SaveInfoType::Storage);
    if (notify) {
        AreaEvent::UnlockTrigger(m.areaID, m.level, m.skinID, m.speedRatio);
        if (out) AreaEvent::UnlockTrigger(out->areaID, out->level, 0, 0);
        if (in) AreaEvent::UnlockTrigger(in->areaID, in->level, 0, 0);
    }
    TaskHelper::ExecuteTask(TaskType::build, {m.areaID});
}

template <class F, class UnlockOne>
void CheckUnlock(UnlockOne unlock) {
    // While this tutorial step is present no construction of the family ends here, even an overdue
    // one; it ends on the first check afterwards. UnlockPeeling and UnlockCutting called directly
    // do not ask.
    if (SystemDefine::HasTutorial(F::UnlockHold)) return;
    auto* set = F::Set();
    if (!set) return;
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    std::vector<std::string> due;
    // The ids are gathered first because unlocking raises events and may touch the set being
    // walked. An end time equal to now is already due.
    for (auto& [id, m] : *set)
        if (m.state == UIBuildingState::Build && m.buildOverTime <= now) due.push_back(m.areaID);
    for (const std::string& id : due) unlock(id);
}

}  // namespace

// ---- Timers ----

namespace {

using Beat = IntervalTimer::Beat;

// The production scheduler's machines, every plain second: operators fetch wood and put goods in store,
// machines whose conditions are met are built.
const IntervalTimer kPeelingFetch({Beat::Second, 0, 3}, "StartGetResForPeelingAnim", [] {
    // The scheduler is looked up on each beat instead of being captured, so a beat without one
    // does nothing.
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StartGetResForPeelingAnim(true);
});
const IntervalTimer kCuttingFetch({Beat::Second, 1, 2}, "StartGetResForCuttingAnim", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StartGetResForCuttingAnim(true);
});
const IntervalTimer kPeelingPutIn({Beat::Second, 2, 1}, "StartPeelingPutInStorageAnim", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StartPeelingPutInStorageAnim(true);
});
const IntervalTimer kCuttingPutIn({Beat::Second, 3, 1}, "StartCuttingPutInStorageAnim", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StartCuttingPutInStorageAnim(true);
});
const IntervalTimer kCuttingUnlock({Beat::Second, 5, 1}, "CheckCuttingUnlock", [] {
    // Here true means notify, not autoSave as in the four timers above: constructions ended by the
    // timer announce their areas.
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->CheckCuttingUnlock(true);
});
const IntervalTimer kPeelingUnlock({Beat::Second, 5, 2}, "CheckPeelingUnlock", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->CheckPeelingUnlock(true);
});

}  // namespace

// ---- Peeling ----

void MachineProduction::StartGetResForPeelingAnim(bool autoSave) {
    Fetch<PeelingFamily>(autoSave);
}
void MachineProduction::StartPeelingPutInStorageAnim(bool autoSave) {
    PutInPass<PeelingFamily>(autoSave);
}
void MachineProduction::EndPeelingMoveToGetResAnim(const std::string& areaID) {
    EndMoveToGetRes<PeelingFamily>(areaID);
}
void MachineProduction::EndPeelingMoveBackToProduceAnim(const std::string& areaID) {
    EndMoveBackToProduce<PeelingFamily>(areaID);
}
void MachineProduction::EndPeelingProducingAnim(const std::string& areaID) {
    EndProducing<PeelingFamily>(areaID);
}
void MachineProduction::EndPeelingMoveToStorage(const std::string& areaID) {
    EndMoveToStorage<PeelingFamily>(areaID);
}
void MachineProduction::EndPeelingPutInStorage(const std::string& areaID) {
    EndPutInStorage<PeelingFamily>(areaID);
}

// ---- Cutting ----

void MachineProduction::StartGetResForCuttingAnim(bool autoSave) {
    Fetch<CuttingFamily>(autoSave);
}
void MachineProduction::StartCuttingPutInStorageAnim(bool autoSave) {
    PutInPass<CuttingFamily>(autoSave);
}
void MachineProduction::EndCuttingMoveToGetResAnim(const std::string& areaID) {
    EndMoveToGetRes<CuttingFamily>(areaID);
}
void MachineProduction::EndCuttingMoveBackToProduceAnim(const std::string& areaID) {
    EndMoveBackToProduce<CuttingFamily>(areaID);
}
void MachineProduction::EndCuttingProducingAnim(const std::string& areaID) {
    EndProducing<CuttingFamily>(areaID);
}
void MachineProduction::EndCuttingMoveToStorage(const std::string& areaID) {
    EndMoveToStorage<CuttingFamily>(areaID);
}
void MachineProduction::EndCuttingPutInStorage(const std::string& areaID) {
    EndPutInStorage<CuttingFamily>(areaID);
}

// ---- Construction ----

void MachineProduction::CheckPeelingUnlock(bool notify) {
    // The lambda captures notify by reference, which holds because CheckUnlock calls it before
    // returning and does not store it.
    CheckUnlock<PeelingFamily>([&](const std::string& id) { UnlockPeeling(id, notify); });
}

void MachineProduction::CheckCuttingUnlock(bool notify) {
    CheckUnlock<CuttingFamily>([&](const std::string& id) { UnlockCutting(id, notify); });
}

void MachineProduction::UnlockPeeling(const std::string& areaID, bool notify) {
    if (!Unlock<PeelingFamily>(areaID)) return;
    UnlockPiles<PeelingFamily>(areaID, notify);
}

void MachineProduction::UnlockCutting(const std::string& areaID, bool notify) {
    if (!Unlock<CuttingFamily>(areaID)) return;
    // Must come after Unlock, since a machine still in the Build state is skipped by the refresh,
    // and before UnlockPiles, so listeners of the area events already find the new product in the
    // list.
    RefreshProductList();
    UnlockPiles<CuttingFamily>(areaID, notify);
}

// Adds the product type of each built cutting machine once: two machines of the same type give one
// entry. Entries are only added here, never removed, so calling it again is harmless to the list.
void MachineProduction::RefreshProductList() {
    if (CuttingInfoSet* set = Save().CuttingInfo_Save()) {
        for (const auto& [id, m] : *set) {
            if (m.level < 1 || m.state == UIBuildingState::Build) continue;
            const CuttingConfig* kind = Config().GetCuttingConfig(m.ID);
            if (!kind) continue;
            if (std::find(availableProductList_.begin(), availableProductList_.end(), kind->brenlowType) ==
                availableProductList_.end())
                availableProductList_.push_back(kind->brenlowType);
        }
    }
    // With no product available the order dot is left as it was, neither set nor cleared.
    if (availableProductList_.empty()) return;
    const OrderInfoSet* making = Save().MakingOrderInfo_Save();
    // The dot is on while no order is being made; a missing order set counts as none.
    RedDotEvent::Trigger(RedDotType::Order, !making || making->empty());
}

}  // namespace Brenlow::UI
