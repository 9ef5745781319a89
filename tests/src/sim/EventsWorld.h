/*
 * Gives event and manager tests a fixture that turns the standard layout into save records
 * directly in memory. SetUp resets the platform state, fills the save through BuildWorld, then
 * sets the progression level and refreshes the bubble list. Tests reach the records through
 * accessors that return references into the save, so a change made in a test acts on the saved
 * record itself. AddEvent puts live events on top of those records, and RebuildWorld replaces the
 * records between the cases of a table.
 */
#pragma once

// A small working map for the event and manager tests: the standard layout's areas, each with a record
// whose members the tests know by id, set up in memory (independent of the new-save defaults, and without
// the files a load writes).
//
//   lumberjack hut workerHostel_01   level 1, workers 101000, 101001
//   planter hut plantHostel_01       level 1, workers 201000, 201001
//   porter routes porterArea_0k      level 1, porters 300000 + 1000k + i (two each, one on the trade route)
//   peeling and cutting machines     level 0 (not built), with their operators
//   forests                          ten trees each, free; storages empty; the reception
//
// Progression level 2 (global events allowed), the debug flag on as off the phone.

#include <gtest/gtest.h>

#include <string>

#include "core/LogUtil.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/NativeLayer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInNativeLayer.h"
#include "platform/NativeBridgeManager.h"
#include "save/PathUtilsEx.h"
#include "save/SaveInfoManager.h"
#include "sim/EventHelper.h"
#include "sim/PlayerHelper.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace EventsTests {

using namespace Brenlow::UI;
using Brenlow::UI::Worker;  // not the scene's, where a scene test's names are in sight too
using TestSupport::StandardLayout;

class EventsWorld : public TestSupport::SimTest {
protected:
    // The base fixture comes first because the steps after it write to the save and the
    // preferences. The bubble list is refreshed last, when the new records and the progression
    // level are in place.
    void SetUp() override {
        SimTest::SetUp();
        Engine::Native::SetLayer(nullptr);
        Engine::Platform::Reset();
        LogUtil::_isDebug = true;
        Engine::FileSystem::CreateDirectory(PathUtilsEx::SavedDir());
        BuildWorld();
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, 2);
        EventHelper::RefreshBubbleAreaList();
    }

    // Undoes ReleaseBuild for tests that called it: the bridge goes while its platform and native
    // layer are still set, then those two are reset, and the debug flag is put back before the
    // base fixture ends.
    void TearDown() override {
        Brenlow::NativeBridge::NativeBridgeManager::ReleaseBridge();
        Engine::Platform::Reset();
        Engine::Native::SetLayer(nullptr);
        LogUtil::_isDebug = true;
        SimTest::TearDown();
    }

    // A release build on the phone: the bridge's debug answer is false.
    void ReleaseBuild() {
        // The answer and the platform are set before InitBridge, so the bridge finds both when it
        // starts.
        Engine::Native::StandIn()->SetAnswer("isDebug", false);
        Engine::Platform::SetRuntimePlatform(Engine::RuntimePlatform::Android);
        Brenlow::NativeBridge::NativeBridgeManager::InitBridge();
    }

    // The accessors dereference what TryGet finds without a test, so an id must be one that
    // BuildWorld stored. Take the references again after RebuildWorld, which hands the save new
    // sets.
    HarvestDetailInfo& Hut() { return *save().HarvestInfo_Save()->TryGet(StandardLayout::Harvest); }
    PlanterDetailInfo& PlanterHut() { return *save().PlanterInfo_Save()->TryGet(StandardLayout::Planter); }
    PorterDetailInfo& Route(int i) { return *save().PorterInfo_Save()->TryGet(StandardLayout::Porters[i]); }
    PeelingDetailInfo& Peeler(const char* id) { return *save().PeelingInfo_Save()->TryGet(id); }
    CuttingDetailInfo& Cutter(const char* id) { return *save().CuttingInfo_Save()->TryGet(id); }
    StorageDetailInfo& Storage(const char* id) { return *save().StorageInfo_Save()->TryGet(id); }
    EventDetailInfoSet& Live() { return *save().EventDetailInfo_Save(); }

    // The records of every area as SetUp made them, for the next case of a table.
    void RebuildWorld() { BuildWorld(); }

    // Builds or unbuilds a machine, as the machine rules do.
    void SetMachineLevel(BaseDetailInfo& machine, int level) {
        // Level and state change together: level 0 gives Locked, level 1 or more gives Unlock.
        // Setting only one would leave a record that contradicts itself.
        machine.level = level;
        machine.state = level >= 1 ? UIBuildingState::Unlock : UIBuildingState::Locked;
    }

    // A live event as the creation pass makes it, with its target marked.
    EventDetailInfo& AddEvent(int eventID, int randomID, UIEventType type, UIEventState state,
                              int64_t endTime, int duration, const std::string& areaID = "",
                              const std::string& subID = "") {
        EventDetailInfo e;
        // The counter is raised before use, so the first event of a test is test-event-1 and no
        // two events of a test share an id.
        e.id = "test-event-" + std::to_string(++eventCounter_);
        e.eventID = eventID;
        e.randomID = randomID;
        e.type = type;
        e.state = state;
        e.endTime = endTime;
        e.duration = duration;
        e.areaID = areaID;
        e.subID = subID;
        // From here on the stored element is used, not the local e, so that the target is marked
        // from the live record and the caller can change it.
        EventDetailInfo& added = Live().push_back(e);
        // An event without an area has no target to mark. Marking goes before the refresh, so the
        // list is made with the target already marked.
        if (!areaID.empty()) EventHelper::SetBubbleEventToTar(added);
        EventHelper::RefreshBubbleAreaList();
        return added;
    }

private:
    // Fills local sets in one pass over the layout and hands them to the save at the end, so a
    // rebuild replaces whole sets and nothing a former case changed in them remains.
    void BuildWorld() {
        HarvestInfoSet huts;
        PlanterInfoSet planters;
        PorterInfoSet routes;
        PeelingInfoSet peelers;
        CuttingInfoSet cutters;
        ForestInfoSet forests;
        StorageInfoSet storages;
        ReceptionInfoSet receptions;
        AreaInfoSet areas;
        // Both counters run across the whole layout and are not reset per area; the porter and
        // tree ids are derived from them.
        int route = 0;
        int tree = 0;
        for (const AreaInfo& a : StandardLayout::Build().areaInfos) {
            const std::string id = a.areaID;
            BaseAreaInfo entry;
            entry.areaID = id;
            entry.type = a.type;
            // Each area gets this entry, also one whose type has no detail record below.
            areas.insert_or_assign(id, entry);
            switch (a.type) {
                case AreaType::Harvest:
                case AreaType::Planter: {
                    SaveList<Worker> workers = SaveList<Worker>::Empty();
                    // The base depends on the type alone, so worker ids stay unique only while the
                    // layout has one lumberjack hut and one planter hut.
                    const int base = a.type == AreaType::Harvest ? 101000 : 201000;
                    for (int i = 0; i < 2; ++i) {
                        Worker& w = workers.emplace_back();
                        w.ID = base + i;
                        w.areaID = id;
                    }
                    if (a.type == AreaType::Harvest) {
                        HarvestDetailInfo hut(id, 1, std::move(workers), a.region, a.startRegion,
                                              a.endRegion);
                        huts.insert_or_assign(id, std::move(hut));
                    } else {
                        PlanterDetailInfo hut(id, 1, std::move(workers), a.region, a.startRegion,
                                              a.endRegion);
                        planters.insert_or_assign(id, std::move(hut));
                    }
                    break;
                }
                case AreaType::Porter: {
                    // Raised before use, so the first route is 1: its porters are 301000 and
                    // 301001, and the second porter of the third route would be 303001.
                    ++route;
                    SaveList<Stevedore> porters = SaveList<Stevedore>::Empty();
                    const int count = a.region == UIRegionType::TradePorter ? 1 : 2;
                    for (int i = 0; i < count; ++i) {
                        Stevedore& s = porters.emplace_back();
                        s.ID = 300000 + 1000 * route + i;
                        s.areaID = id;
                        s.max = 4;
                        s.bornAreaID = "born_" + id;
                        s.isOriginTarArea = false;
                    }
                    PorterDetailInfo r(id, 1, a.region, a.startRegion, a.endRegion, a.porterType, 0,
                                       std::move(porters));
                    // The constructor call above does not pass the layout's id, so it is set
                    // separately.
                    r.id = a.id;
                    routes.insert_or_assign(id, std::move(r));
                    break;
                }
                case AreaType::Peeling: {
                    Operator op;
                    op.areaID = id;
                    PeelingDetailInfo m(id, 0, a.region, a.startRegion, a.endRegion, op);
                    // Level 0 goes with Locked, the same pair SetMachineLevel keeps.
                    m.state = UIBuildingState::Locked;
                    peelers.insert_or_assign(id, std::move(m));
                    break;
                }
                case AreaType::Cutting: {
                    Operator op;
                    op.areaID = id;
                    CuttingDetailInfo m(id, 0, a.region, a.startRegion, a.endRegion, a.id, op);
                    m.state = UIBuildingState::Locked;
                    cutters.insert_or_assign(id, std::move(m));
                    break;
                }
                case AreaType::Forest: {
                    SaveList<Tree> trees = SaveList<Tree>::Empty();
                    for (const Tree& spot : a.trees) {
                        // Starts as a copy of the layout's tree, so what is not overwritten below
                        // keeps the layout's value.
                        Tree& t = trees.emplace_back(spot);
                        // Ten ids per thousand: tree 0 gets 1000, tree 9 gets 1009 and tree 13
                        // gets 2003. With ten trees in each forest, the thousands follow the
                        // forest's place in the layout.
                        t.ID = 1000 * (tree / 10 + 1) + tree % 10;
                        t.areaID = id;
                        // No lumberjack or planter holds the tree.
                        t.workerID = -1;
                        ++tree;
                    }
                    forests.insert_or_assign(id, ForestDetailInfo(id, 1, a.region, a.startRegion, a.endRegion,
                                                                  std::move(trees), a.id, a.proStorageID));
                    break;
                }
                case AreaType::Storage: {
                    SaveList<StorageProp> props = SaveList<StorageProp>::Empty();
                    // A storage without a positive id keeps an empty list, so props[0] exists only
                    // where the layout names a prop.
                    if (a.id > 0) props.push_back(StorageProp{a.id, 0, 100, 0, 0});
                    storages.insert_or_assign(id, StorageDetailInfo(id, a.level, a.region, a.startRegion,
                                                                    a.endRegion, std::move(props)));
                    break;
                }
                case AreaType::Reception:
                    receptions.insert_or_assign(id, ReceptionDetailInfo(id, 1));
                    break;
                default:
                    break;
            }
        }
        save().AreaInfo_Save(std::move(areas));
        save().HarvestInfo_Save(std::move(huts));
        save().PlanterInfo_Save(std::move(planters));
        save().PorterInfo_Save(std::move(routes));
        save().PeelingInfo_Save(std::move(peelers));
        save().CuttingInfo_Save(std::move(cutters));
        save().ForestInfo_Save(std::move(forests));
        save().StorageInfo_Save(std::move(storages));
        save().ReceptionInfo_Save(std::move(receptions));
        save().ManagerInfo_Save(ManagerInfoSet::Empty());
        // Live events go as well, so events added for one case do not reach the next.
        save().EventDetailInfo_Save(EventDetailInfoSet::Empty());
        // Comes after all the sets are stored, so it cannot work from the areas of a former world.
        save().CreateRegionToAreaDic();
    }

    // RebuildWorld leaves this alone, so ids are not used again within a test. Each test has its
    // own fixture object and starts at 0.
    int eventCounter_ = 0;
};

}  // namespace EventsTests
