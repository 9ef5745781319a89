/*
 * Moves goods between storage piles as a chain of small steps, each of which changes a carrier's
 * state in the save data and asks for the animation that belongs to it. Timed passes start the
 * trips of free carriers and wake waiting ones; the End methods, called with a route's area and a
 * carrier ID, carry a trip on from there. Two counts keep carriers from claiming the same goods or
 * room: preMinusNum on the source pile and storagePutDownDic_ for the target. Whatever raises one
 * of them must be matched by a later step that lowers it.
 */
#include "sim/PorterTransport.h"

#include <algorithm>
#include <memory>

#include "config/ConfigManager.h"
#include "config/GameKey.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AnimStartEvent.h"
#include "events/anim/PorterAnimContext.h"
#include "save/SaveInfoManager.h"
#include "sim/BubbleCheck.h"
#include "sim/IntervalTimer.h"
#include "sim/ProductionScheduler.h"
#include "sim/PropsHelper.h"
#include "sim/TradePorterTransport.h"

namespace Brenlow::UI {

namespace {

using Requests = std::vector<std::shared_ptr<PorterAnimContext>>;
using NameList = SaveList<NullableString>;

// The route porterIDs[1] is not dispatched until this preference exists; only its presence is
// tested, not its value.
constexpr const char* kTul14Done = "Tul_14_completeAlready";

SaveInfoManager& Save() {
    return *SaveInfoManager::I();
}

// Points into the live save data, so changes made through it are changes to the save; null when
// the storages or the area are absent.
StorageDetailInfo* StorageOf(const std::string& areaID) {
    StorageInfoSet* storages = Save().StorageInfo_Save();
    return storages ? storages->TryGet(areaID) : nullptr;
}

// Every rule reads a pile's first item.
StorageProp* FirstItem(StorageDetailInfo* pile) {
    return pile && !pile->props.empty() ? &pile->props[0] : nullptr;
}
StorageProp* FirstItem(const std::string& areaID) {
    return FirstItem(StorageOf(areaID));
}

// Gives an empty string when the region has no area list.
std::string FirstOfRegion(UIRegionType region) {
    const std::vector<std::string>* areas = Save().AreasOfRegion(region);
    return areas ? areas->front() : std::string();
}

PorterDetailInfo* RouteOf(const std::string& areaID) {
    PorterInfoSet* routes = Save().PorterInfo_Save();
    return routes ? routes->TryGet(areaID) : nullptr;
}

// Takes a null route, so a lookup by area can be passed straight in. A non-null result also proves
// the route exists, which is why callers test only the carrier.
Stevedore* CarrierOf(PorterDetailInfo* route, int ID) {
    if (!route) return nullptr;
    for (Stevedore& s : route->stevedores)
        if (s.ID == ID) return &s;
    return nullptr;
}

bool Listed(const NameList& list, const std::string& areaID) {
    return std::any_of(list.begin(), list.end(), [&](const NullableString& s) { return s == areaID; });
}

// Removes the first match only, and does nothing when the area is not listed.
void Unlist(NameList& list, const std::string& areaID) {
    auto it = std::find_if(list.begin(), list.end(), [&](const NullableString& s) { return s == areaID; });
    if (it != list.end()) list.erase(it);
}

// Replaces a null list in place, inside the route itself, so that callers can search it and append
// to it without a null test.
NameList& Present(NameList& list) {
    if (list.IsNull()) list = NameList::Empty();
    return list;
}

// The context points at the route and the carrier in the save data instead of copying them, so a
// reader sees their values at the time of reading. Set the carrier's fields before publishing.
std::shared_ptr<PorterAnimContext> Request(PorterAnimType type, PorterDetailInfo& route, Stevedore& carrier) {
    auto c = std::make_shared<PorterAnimContext>();
    c->type = type;
    c->areaID = route.areaID;
    c->detailInfo = &route;
    c->stevedore = &carrier;
    return c;
}

void Publish(const std::shared_ptr<PorterAnimContext>& c) {
    AnimStartEvent::Trigger(UIAnimType::Porter, c);
}

// The passes gather their requests and publish them here after their loops, so no event is
// triggered while the routes are still being walked.
void Publish(const Requests& requests) {
    for (const auto& c : requests) Publish(c);
}

// A true result makes the dispatch passes leave the carrier's route alone until the next pass.
bool Relaxes(Stevedore& carrier) {
    return BubbleCheck::Run(carrier, UIStevedoreState::Relax, UIStevedoreState::Free, SaveInfoType::Porter);
}

// Held at 0 because the load is computed anew at release: if the capacity grew from 5 to 8 since
// the reservation, 5 - 8 gives 0, not -3.
void Unreserve(StorageProp& item, int load) {
    item.preMinusNum = std::max(item.preMinusNum - load, 0);
}

}  // namespace

// ---- State ----

int PorterTransport::PendingPutDown(const std::string& storageID) const {
    const int* pending = storagePutDownDic_.TryGet(storageID);
    return pending ? *pending : 0;
}

// An area that is not in the sequence gives 0, the same as the first pile, so a truck standing at
// such an area continues with index 1.
int PorterTransport::GetLogTruckStorageIndex(const std::string& areaID) const {
    auto it = std::find(logTruckSequence_.begin(), logTruckSequence_.end(), areaID);
    return it == logTruckSequence_.end() ? 0 : static_cast<int>(it - logTruckSequence_.begin());
}

// Items without a configured unit size count as 1 per unit.
int PorterTransport::UnitSize(int propID) {
    const auto& units = ConfigManager::I()->PropIDtoNumDic;
    auto it = units.find(propID);
    return it == units.end() ? 1 : it->second;
}

// Capacity counts units, not pieces: with a unit size of 10, a carrier max of 3 and a manager
// bonus of 2, the load is 50.
int PorterTransport::Load(const PorterDetailInfo& route, const Stevedore& carrier, int propID) {
    return UnitSize(propID) * (carrier.max + route.managerCapacity);
}

// Decides which routes take part in storagePutDownDic_. Adding, taking back and rebuilding all ask
// this one test; if they differed, counts would stay behind and block room in a pile.
bool PorterTransport::AnnouncesPutDown(const PorterDetailInfo& route) {
    const bool carries = route.type == UIPorterType::Stevedore || route.type == UIPorterType::Forklift ||
                         route.type == UIPorterType::LogTruck;
    return carries && route.endRegion != UIRegionType::Truck;
}

// Derives the announced loads from the saved carriers. Only PutDown counts, since a carrier in
// WaitForPutDown has announced nothing yet. The amounts are added to what the dictionary already
// holds, so it must be empty beforehand.
void PorterTransport::RebuildPutDownCounts() {
    PorterInfoSet* routes = Save().PorterInfo_Save();
    if (!routes) return;
    for (const auto& [routeID, route] : *routes) {
        if (!AnnouncesPutDown(route)) continue;
        for (const Stevedore& carrier : route.stevedores)
            if (carrier.state == UIStevedoreState::PutDown && carrier.num > 0)
                storagePutDownDic_[carrier.tarAreaID] += carrier.num;
    }
}

// Loads already being put down count as stock. With max 100, 70 stored and 20 pending, a load of
// 10 fits and one of 11 waits. A missing pile has no room.
bool PorterTransport::RoomToPutDown(const Stevedore& carrier) const {
    const StorageProp* target = FirstItem(carrier.tarAreaID);
    return target && target->max - PendingPutDown(carrier.tarAreaID) - target->num >= carrier.num;
}

// ---- Timers ----

namespace {

using Beat = IntervalTimer::Beat;

// The production scheduler's porters and log trucks, every plain second: free porters and trucks set out,
// carriers at their piles put down.
const IntervalTimer kPorters({Beat::Second, 0, 1}, "StartPorterMoveToResAnim", [] {
    // The scheduler is looked up at every tick, so a tick without one does nothing.
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StartPorterMoveToResAnim(true);
});
const IntervalTimer kLogTrucks({Beat::Second, 0, 2}, "StartLogTruckMoveToResAnim", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StartLogTruckMoveToResAnim(true);
});
const IntervalTimer kPutDown({Beat::Second, 1, 1}, "StartStevedorePutDownAnim", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StartStevedorePutDownAnim(true);
});

}  // namespace

// ---- Dispatch ----

void PorterTransport::StartPorterMoveToResAnim(bool autoSave) {
    // Sends at most one free carrier per route: it collects piles with room and piles with stock,
    // pairs them by item, picks one of each in turn, then reserves the load at the source.
    PorterInfoSet* routes = Save().PorterInfo_Save();
    if (!routes) return;
    Requests requests;
    for (auto& [routeID, route] : *routes) {
        if (route.level <= 0 || route.state == UIBuildingState::Build ||
            route.region != UIRegionType::NommalPorter || route.type == UIPorterType::LogTruck)
            continue;
        if (route.areaID == Game::GameKey::porterIDs[1] && !Engine::PlayerPrefs::HasKey(kTul14Done)) continue;
        const std::vector<std::string>* ends = Save().AreasOfRegion(route.endRegion);
        const std::vector<std::string>* starts = Save().AreasOfRegion(route.startRegion);
        for (Stevedore& carrier : route.stevedores) {
            if (carrier.state != UIStevedoreState::Free) continue;
            // Ends the route's turn, not just this carrier's.
            if (Relaxes(carrier)) break;

            // These buffers are members reused for each carrier. Their entries point at the area
            // ids in the region lists, so they are only good within this search.
            targets_.clear();
            sources_.clear();
            if (ends)
                for (const std::string& id : *ends) {
                    // Only piles that are unlocked and below their max are targets. Loads still on
                    // their way are not subtracted; the room is checked again on arrival.
                    StorageDetailInfo* pile = StorageOf(id);
                    const StorageProp* item = FirstItem(pile);
                    if (item && pile->state == UIBuildingState::Unlock && item->num < item->max)
                        targets_.push_back({&id, item->max - item->num, item->id});
                }
            if (targets_.empty()) continue;
            if (starts)
                for (const std::string& id : *starts) {
                    // One unreserved piece is enough to qualify. A pile of 10 with 9 reserved
                    // still accepts a carrier with a load of 5, which brings the reservation to
                    // 14; after that the pile is passed over until reservations are released or
                    // stock arrives.
                    StorageDetailInfo* pile = StorageOf(id);
                    const StorageProp* item = FirstItem(pile);
                    if (item && pile->state == UIBuildingState::Unlock && item->num >= 1 &&
                        item->preMinusNum < item->num)
                        sources_.push_back({&id, item->num, item->id});
                }
            if (sources_.empty()) continue;

            // Targets that take an item some source holds, in the order each first pairs.
            pairedTargets_.clear();
            // The order follows the sources: with sources holding items 1 and 2 and targets X for
            // 2 and Y for 1, the result is Y, X.
            for (const TempStorageValue& source : sources_)
                for (size_t t = 0; t < targets_.size(); ++t)
                    if (targets_[t].id == source.id &&
                        std::find(pairedTargets_.begin(), pairedTargets_.end(), t) == pairedTargets_.end())
                        pairedTargets_.push_back(t);
            if (pairedTargets_.empty()) continue;

            // The piles of each region are used in turn: a pile not used since the last reset comes first.
            NameList& usedTargets = Present(route.endStorageList);
            const TempStorageValue* target = nullptr;
            for (size_t t : pairedTargets_)
                if (!Listed(usedTargets, *targets_[t].areaID)) {
                    target = &targets_[t];
                    break;
                }
            // Every paired target has had its turn, so the round starts again. With X and Y paired
            // on each pass, the choice runs X, Y, X, Y.
            if (!target) {
                usedTargets.clear();
                target = &targets_[pairedTargets_.front()];
            }
            usedTargets.push_back(*target->areaID);

            NameList& usedSources = Present(route.startStorageList);
            const TempStorageValue* source = nullptr;
            const TempStorageValue* firstSource = nullptr;
            // The first source with the right item is remembered as the fallback for when all of
            // them have been used.
            for (const TempStorageValue& s : sources_) {
                if (s.id != target->id) continue;
                if (!firstSource) firstSource = &s;
                if (!Listed(usedSources, *s.areaID)) {
                    source = &s;
                    break;
                }
            }
            if (!source) {
                usedSources.clear();
                // Cannot be null: a target is only paired when some source holds its item.
                source = firstSource;
            }
            usedSources.push_back(*source->areaID);

            // The carrier walks to the source first, so tarAreaID is the source here, while
            // preAreaID keeps the final destination until the goods are picked up.
            carrier.fromAreaID = carrier.tarAreaID;
            carrier.tarAreaID = *source->areaID;
            carrier.preAreaID = *target->areaID;
            carrier.propID = source->id;
            carrier.state = UIStevedoreState::MoveToRes;
            // Reserves a full load, even if the pile holds less. EndMovePorterToResAnim releases
            // it when the pile turns out empty, EndStevedoreGetResAnim when the goods are taken.
            FirstItem(*source->areaID)->preMinusNum += Load(route, carrier, source->id);
            Debuger::LogFormat(1, "搬运 搬运工id:{0} 从{1}搬往{2}", carrier.ID, carrier.tarAreaID.str(),
                               carrier.preAreaID.str());
            requests.push_back(Request(PorterAnimType::MoveStevedoreToRes, route, carrier));
            break;  // one carrier of a route per pass
        }
    }
    // The trip lives in the porter save and the reservation in the storage save, so both are
    // written, and before the animations are announced.
    if (!requests.empty() && autoSave) {
        Save().WriteSaveInfo(SaveInfoType::Porter);
        Save().WriteSaveInfo(SaveInfoType::Storage);
    }
    Publish(requests);
}

void PorterTransport::StartLogTruckMoveToResAnim(bool autoSave) {
    // Log trucks visit the piles of logTruckSequence_ in order. For them startStorageList is no
    // history of used piles but the list of piles that a truck of the route stands at or drives
    // to, so each pile has one truck at a time.
    PorterInfoSet* routes = Save().PorterInfo_Save();
    if (!routes || logTruckSequence_.empty()) return;
    // A free truck leaves only if some pile of the sequence has stock; it still starts at the
    // first pile, even if that one is empty.
    auto anyStock = [&] {
        return std::any_of(logTruckSequence_.begin(), logTruckSequence_.end(), [](const std::string& id) {
            const StorageProp* item = FirstItem(id);
            return item && item->num > 0;
        });
    };
    Requests requests;
    for (auto& [routeID, route] : *routes) {
        if (route.level <= 0 || route.state == UIBuildingState::Build ||
            route.region != UIRegionType::NommalPorter || route.type != UIPorterType::LogTruck)
            continue;
        NameList& visiting = Present(route.startStorageList);
        for (Stevedore& truck : route.stevedores) {
            const bool free = truck.state == UIStevedoreState::Free;
            if (!free && truck.state != UIStevedoreState::WaitForMoveToRes) continue;
            if (free && Relaxes(truck)) break;
            if (free && !anyStock()) continue;
            size_t next = 0;
            if (!free) {
                next = static_cast<size_t>(GetLogTruckStorageIndex(truck.tarAreaID)) + 1;
                if (next >= logTruckSequence_.size()) {
                    // The route changed under a waiting truck: it heads home.
                    NextLogTruckStorage(route, truck);
                    break;
                }
            }
            const std::string& destination = logTruckSequence_[next];
            if (Listed(visiting, destination)) continue;
            // A waiting truck gives up its pile only now that the next one is free, so no other
            // truck could be sent to it meanwhile.
            if (!free) Unlist(visiting, truck.tarAreaID);
            truck.fromAreaID = truck.tarAreaID;
            truck.tarAreaID = destination;
            truck.state = UIStevedoreState::MoveToRes;
            visiting.push_back(destination);
            Debuger::LogFormat(1, "搬运 运木车id:{0} 前往{1}", truck.ID, destination);
            requests.push_back(Request(PorterAnimType::MoveStevedoreToRes, route, truck));
            break;
        }
    }
    if (!requests.empty() && autoSave) {
        Save().WriteSaveInfo(SaveInfoType::Porter);
        Save().WriteSaveInfo(SaveInfoType::Storage);
    }
    Publish(requests);
}

void PorterTransport::NextLogTruckStorage(PorterDetailInfo& route, Stevedore& truck) {
    // Decides where a truck goes after a pile. With the sequence A, B, C, a truck at A drives to
    // B, or waits at A while B is listed; a truck at C heads for the end region. Waiting publishes
    // nothing, and StartLogTruckMoveToResAnim picks the truck up later.
    NameList& visiting = Present(route.startStorageList);
    // A copy, because tarAreaID is overwritten below while the old pile is still needed.
    const std::string here = truck.tarAreaID;
    const size_t next = static_cast<size_t>(GetLogTruckStorageIndex(here)) + 1;
    std::shared_ptr<PorterAnimContext> request;
    if (next >= logTruckSequence_.size()) {
        Unlist(visiting, here);
        truck.state = UIStevedoreState::MoveBack;
        truck.fromAreaID = here;
        truck.tarAreaID = FirstOfRegion(route.endRegion);
        request = Request(PorterAnimType::MoveStevedoreToTar, route, truck);
    } else if (Listed(visiting, logTruckSequence_[next])) {
        truck.state = UIStevedoreState::WaitForMoveToRes;  // stays here until the next pile is free
    } else {
        Unlist(visiting, here);
        truck.state = UIStevedoreState::MoveToRes;
        truck.fromAreaID = here;
        truck.tarAreaID = logTruckSequence_[next];
        visiting.push_back(logTruckSequence_[next]);
        request = Request(PorterAnimType::MoveStevedoreToRes, route, truck);
    }
    Save().WriteSaveInfo(SaveInfoType::Porter);
    if (request) Publish(request);
}

void PorterTransport::StartStevedorePutDownAnim(bool /*autoSave*/) {
    PorterInfoSet* routes = Save().PorterInfo_Save();
    if (!routes) return;
    Requests requests;
    for (auto& [routeID, route] : *routes) {
        if (route.level < 1 || route.state == UIBuildingState::Build) continue;
        for (Stevedore& carrier : route.stevedores) {
            if (carrier.state != UIStevedoreState::WaitForPutDown || !RoomToPutDown(carrier)) continue;
            // Announced at once, so the next route tested in this pass already sees the room as
            // taken.
            if (AnnouncesPutDown(route)) storagePutDownDic_[carrier.tarAreaID] += carrier.num;
            carrier.state = UIStevedoreState::PutDown;
            requests.push_back(Request(PorterAnimType::PutDown, route, carrier));
            break;
        }
    }
    Publish(requests);
}

// ---- The trip ----

void PorterTransport::EndMovePorterToResAnim(const std::string& areaID, int subID) {
    PorterDetailInfo* route = RouteOf(areaID);
    Stevedore* carrier = CarrierOf(route, subID);
    if (!carrier) return;
    carrier->state = UIStevedoreState::GetRes;
    if (route->region != UIRegionType::NommalPorter) {
        carrier->num = carrier->tarNum;  // a trade porter takes what its order asked for
    } else {
        StorageProp* source = FirstItem(carrier->tarAreaID);
        const int stock = source ? source->num : 0;
        // An empty pile does not end a log truck's round; it simply drives on.
        if (stock <= 0) {
            if (route->type == UIPorterType::LogTruck) {
                NextLogTruckStorage(*route, *carrier);
                return;
            }
            // Emptied before it came: the carrier waits here for a later dispatch, its load freed.
            carrier->state = UIStevedoreState::Free;
            Save().WriteSaveInfo(SaveInfoType::Porter);
            if (source) Unreserve(*source, Load(*route, *carrier, source->id));
            Save().WriteSaveInfo(SaveInfoType::Storage);
            return;
        }
        if (route->type == UIPorterType::LogTruck) {
            // A truck fills up over several piles. With room for 12, 9 on board and 7 in the pile,
            // it takes 3. The pile is not reduced here: tarNum keeps the 3 for
            // PorterRefreshStorageAnim.
            const int take =
                std::max(0, std::min(carrier->max + route->managerCapacity - carrier->num, stock));
            carrier->num += take;
            carrier->tarNum = take;
        } else if (carrier->tarNum < 1) {
            // A tarNum of at least 1 is a fixed order; otherwise the carrier plans a full load.
            // Either way the amount is worked out again when the goods leave the pile.
            carrier->num = std::min(Load(*route, *carrier, source->id), stock);
        } else {
            carrier->num = std::min(carrier->tarNum, stock);
        }
        carrier->propID = source->id;
    }
    auto request = Request(PorterAnimType::GetRes, *route, *carrier);
    Save().WriteSaveInfo(SaveInfoType::Porter);
    Publish(request);
}

void PorterTransport::PorterRefreshStorageAnim(const std::string& areaID, int subID) {
    // Takes the truck's last pick-up out of the pile. It has to run before EndStevedoreGetResAnim,
    // which may point tarAreaID at another pile. Clearing tarNum keeps a repeated call from taking
    // the goods twice.
    PorterDetailInfo* route = RouteOf(areaID);
    if (!route || route->type != UIPorterType::LogTruck) return;
    Stevedore* truck = CarrierOf(route, subID);
    if (!truck) return;
    PropsHelper::ChangeStorageResNum(truck->tarAreaID, -truck->tarNum, true, 0);
    truck->tarNum = 0;
    Save().WriteSaveInfo(SaveInfoType::Porter);
}

void PorterTransport::EndStevedoreGetResAnim(const std::string& areaID, int subID) {
    PorterDetailInfo* route = RouteOf(areaID);
    Stevedore* carrier = CarrierOf(route, subID);
    if (!carrier) return;
    if (route->type == UIPorterType::LogTruck) {
        NextLogTruckStorage(*route, *carrier);
        return;
    }
    StorageProp* source = FirstItem(carrier->tarAreaID);
    if (!source) {
        Debuger::LogError(StringFormat::Format("搬运 搬运工id:{0}的取货区{1}不存在", carrier->ID,
                                               carrier->tarAreaID.str()));
        return;
    }
    carrier->state = UIStevedoreState::MoveBack;
    const int load = Load(*route, *carrier, source->id);
    // The reservation ends here because the real stock is reduced just below; keeping both would
    // count the same goods twice.
    Unreserve(*source, load);
    int amount = 0;
    // Without a fixed order, the smallest of room, load and stock decides: room 4, load 10 and
    // stock 30 give 4. A missing target counts as having no room.
    if (carrier->tarNum < 1) {
        const StorageProp* target = FirstItem(carrier->preAreaID);
        const int room = target ? target->max - target->num : 0;
        amount = std::min({room, load, source->num});
        // A full target still gets one unit, which waits there for room; never more than the pile holds.
        if (amount < 1) amount = std::min(UnitSize(source->id), source->num);
    } else {
        amount = std::min(source->num, carrier->tarNum);
    }
    carrier->num = amount;
    carrier->propID = source->id;
    const std::string from = carrier->tarAreaID;
    PropsHelper::ChangeStorageResNum(from, -amount, true, source->id);
    carrier->fromAreaID = from;
    // Goods for the truck region go to that region's first area; others go to the target chosen at
    // dispatch.
    carrier->tarAreaID = route->endRegion == UIRegionType::Truck ? FirstOfRegion(UIRegionType::Truck)
                                                                 : carrier->preAreaID.str();
    auto request = Request(PorterAnimType::MoveStevedoreToTar, *route, *carrier);
    Save().WriteSaveInfo(SaveInfoType::Porter);
    Publish(request);
}

void PorterTransport::EndMoveStevedoreToTarAnim(const std::string& areaID, int subID) {
    PorterDetailInfo* route = RouteOf(areaID);
    Stevedore* carrier = CarrierOf(route, subID);
    if (!carrier) return;
    carrier->state = UIStevedoreState::PutDown;
    PorterAnimType step = PorterAnimType::PutDown;
    if (AnnouncesPutDown(*route)) {
        // Tested before the load is announced, or the carrier would count its own load as pending:
        // with max 50, 40 stored and a load of 10 it fits, but announced first it would find 0
        // left and wait.
        if (!RoomToPutDown(*carrier)) {
            carrier->state = UIStevedoreState::WaitForPutDown;
            step = PorterAnimType::WaitPutDown;
        } else {
            storagePutDownDic_[carrier->tarAreaID] += carrier->num;
        }
    } else if (route->type == UIPorterType::Track && route->num >= route->max) {
        // A track makes carriers wait only once it is full; the load itself is not compared. At 9
        // of 10 a load of 4 is accepted and the count becomes 13.
        carrier->state = UIStevedoreState::WaitForPutDown;
        step = PorterAnimType::WaitPutDown;
    }
    auto request = Request(step, *route, *carrier);
    Save().WriteSaveInfo(SaveInfoType::Porter);
    Publish(request);
}

void PorterTransport::EndStevedorePutDownAnim(const std::string& areaID, int subID) {
    PorterDetailInfo* route = RouteOf(areaID);
    Stevedore* carrier = CarrierOf(route, subID);
    if (!carrier) return;
    // Copied first, because the carrier is reset and saved before its goods are handed over.
    const int amount = carrier->num;
    const std::string target = carrier->tarAreaID;
    const int item = carrier->propID;
    // Only what was announced is taken back, and never below nothing: a pile that counted less than
    // its carriers bring would take loads it has no room for.
    if (AnnouncesPutDown(*route))
        if (int* pending = storagePutDownDic_.TryGet(target)) *pending = std::max(*pending - amount, 0);
    if (route->type == UIPorterType::Track) route->num += amount;

    carrier->state = UIStevedoreState::Free;
    carrier->num = 0;
    carrier->tarNum = 0;
    carrier->fromAreaID = target;
    // Default for the next trip; SetPorterToWaitPlace replaces it if the route has a waiting
    // place.
    carrier->tarAreaID = FirstOfRegion(route->startRegion);
    Save().WriteSaveInfo(SaveInfoType::Porter);

    if (route->endRegion == UIRegionType::Truck) {
        if (route->type == UIPorterType::Forklift) {
            TradePorterTransport::DeliverToOrder(*route, *carrier, carrier->orderID, amount, item, target);
        } else {
            Debuger::LogError(StringFormat::Format("搬运 区域{0}的搬运工id:{1}送到{2}的{3}个{4}无人接收",
                                                   route->areaID.str(), carrier->ID, target, amount, item));
        }
    } else {
        // The announced amount, taken back above, becomes real stock here.
        PropsHelper::ChangeStorageResNum(target, amount, true, item);
    }
    Relaxes(*carrier);
    SetPorterToWaitPlace(route->areaID, carrier->ID);
}

void PorterTransport::SetPorterToWaitPlace(const std::string& areaID, int subID) {
    PorterDetailInfo* route = RouteOf(areaID);
    Stevedore* carrier = CarrierOf(route, subID);
    if (!carrier) return;
    // Without a waiting region or place the carrier is left as it was, which after a delivery is
    // ready for dispatch.
    const UIRegionType waitRegion = Save().GetPorterBornRegion(route->startRegion, route->endRegion);
    if (waitRegion == UIRegionType::None) return;
    const std::string place = Save().GetPorterBornAreaID(waitRegion);
    if (place.empty()) return;
    // Dispatch passes over a carrier in this state, so it gets no new trip until SetPorterToFree
    // is called.
    carrier->state = UIStevedoreState::WalkToWaitPlace;
    carrier->tarAreaID = place;
    carrier->isOriginTarArea = waitRegion != route->startRegion;
    Save().WriteSaveInfo(SaveInfoType::Porter);
    auto request = Request(PorterAnimType::WalkToWaitPlace, *route, *carrier);
    request->isOriginTarArea = carrier->isOriginTarArea;
    Publish(request);
}

void PorterTransport::SetPorterToFree(const std::string& areaID, int subID) {
    // Changes the state only; the carrier keeps its current area, which becomes fromAreaID on its
    // next dispatch.
    Stevedore* carrier = CarrierOf(RouteOf(areaID), subID);
    if (!carrier) return;
    carrier->state = UIStevedoreState::Free;
    Save().WriteSaveInfo(SaveInfoType::Porter);
}

void PorterTransport::EndPutInTrackStorageAnim(const std::string& areaID) {
    PorterDetailInfo* route = RouteOf(areaID);
    if (!route) return;
    // One call takes one piece off the track, undoing bit by bit what EndStevedorePutDownAnim
    // added: a load of 4 needs four calls.
    route->num -= 1;
    Save().WriteSaveInfo(SaveInfoType::Porter);
}

}  // namespace Brenlow::UI
