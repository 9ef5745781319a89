/*
 * Builds one large game state from loop counters alone, with no clock or random source, so each
 * run yields the same data. Fill first assembles the record sets in local variables, while small
 * lambdas register areas, fill shared fields and format ids. Each registered area goes both to the
 * save's area set and to layout, under the same id. Records refer to each other through ids
 * computed from the same indices, so changing a loop count or an id formula can break references
 * elsewhere. Only at the end are the finished sets handed to the save object.
 */
#pragma once

// A late-game save for benchmarks and load tests: hundreds of workers, trees, porters and orders over
// every kind, with the level layout that matches it (it passes the layout check against the shipped
// configuration). Header-only so the benchmarks can use it too.

#include <string>

#include "save/SaveInfoManager.h"

namespace TestSupport {

// Use a fresh object for each Fill: the method appends to layout without clearing it, so a second
// call would list every area twice.
struct LateGameSave {
    Brenlow::UI::UIContextData layout;

    // Fills every set of `save` (the machine kind stays absent) and builds the matching layout.
    void Fill(Brenlow::UI::SaveInfoManager& save) {
        using namespace Brenlow::UI;
        AreaInfoSet areas;
        // The layout's record of an area, for its piles, regions and tree spots.
        auto area = [&](const std::string& id, AreaType type, UIRegionType region) -> AreaInfo& {
            // The save's area set gets only the id and type; callers add piles, regions and levels
            // to the layout record returned below. A repeated id would overwrite the save's entry
            // but append a second layout entry, so ids must be unique across all area kinds.
            BaseAreaInfo info;
            info.areaID = id;
            info.type = type;
            areas.insert_or_assign(id, info);
            AreaInfo& a = layout.areaInfos.emplace_back();
            a.areaID = id;
            a.type = type;
            a.region = region;
            return a;
        };
        // Sets the fields common to every area's detail record. Index 3 gives level 13, sort
        // position 3, the blue outfit and a cash addition of 15.
        auto base = [](BaseDetailInfo& r, const std::string& id, UIRegionType region, int i) {
            r.areaID = id;
            r.level = 10 + i;
            r.sortID = i;
            r.region = region;
            r.managerOutfit = i % 2 ? "outfit_blue" : "";
            r.managerCashAddition = 5 * i;
        };
        // Pads to two digits, so 7 becomes storage_07 and 12 becomes storage_12. Cross-references
        // between areas must use this helper too, or their ids will not match the registered ones.
        auto name = [](const char* stem, int i) {
            return std::string(stem) + (i < 10 ? "_0" : "_") + std::to_string(i);
        };

        HarvestInfoSet harvest;
        PlanterInfoSet planters;
        ForestInfoSet forests;
        for (int k = 1; k <= 10; ++k) {
            const std::string hid = name("harvest", k), pid = name("planter", k), fid = name("forest", k);
            area(hid, AreaType::Harvest, UIRegionType::Harvest_1);
            area(pid, AreaType::Planter, UIRegionType::Planter_1);
            AreaInfo& spots = area(fid, AreaType::Forest, UIRegionType::Foreast_1);
            spots.trees = SaveList<Tree>::Empty();
            HarvestDetailInfo& h = harvest[hid];
            base(h, hid, UIRegionType::Harvest_1, k);
            PlanterDetailInfo& p = planters[pid];
            base(p, pid, UIRegionType::Planter_1, k);
            ForestDetailInfo& f = forests[fid];
            base(f, fid, UIRegionType::Foreast_1, k);
            f.ID = 5000 + k;
            // The log piles: storages 10, 20, 30 and 40 lie beside the forests and feed no machine.
            f.productStorageID = name("storage", 10 * (1 + (k - 1) % 4));
            // Forest 6 gives 10 * (1 + 5 % 4) = 20, hence storage_20. Save and layout must name
            // the same pile, so the value is copied, not computed again.
            spots.proStorageID = f.productStorageID;
            for (int i = 0; i < 30; ++i) {
                Worker& w = h.workers.emplace_back();
                // The thousands carry the area index, so worker 4 of harvest 2 is 102004. Planter
                // workers start from 200000 and stevedores from 300000, which keeps the three
                // groups apart.
                w.ID = 100000 + 1000 * k + i;
                w.areaID = hid;
                w.state = static_cast<UIWorkState>(i % 4);
                // Points at a tree of the forest with the same index; thirty workers stay within
                // its 64 trees. Every third worker gets -1, which matches no tree ID.
                w.treeID = i % 3 ? 1000 * k + i : -1;
                w.restTime = 1709820000 + i;
                if (i < 20) {
                    // Copies the harvest worker after its fields are set, so state, tree and rest
                    // time carry over and only the ID and area are replaced. The first twenty
                    // workers are copied.
                    Worker& pw = p.workers.emplace_back(w);
                    pw.ID = 200000 + 1000 * k + i;
                    pw.areaID = pid;
                }
            }
            for (int i = 0; i < 64; ++i) {
                Tree& t = f.trees.emplace_back();
                t.key = "tree_" + std::to_string(k) + "_" + std::to_string(i);
                t.ID = 1000 * k + i;
                t.areaID = fid;
                // Every fifth tree names a worker of the harvest with the same index. The
                // remainder by 30 keeps that reference among existing workers: tree 35 of forest 2
                // names 102005.
                t.workerID = i % 5 ? -1 : 100000 + 1000 * k + i % 30;
                t.type = f.ID;
                t.state = static_cast<UITreeState>(i % 8);
                // The remainder by 11 runs from 0 to 10, so hp reaches both zero and maxHp but
                // never exceeds it.
                t.hp = i % 11;
                t.maxHp = 10;
                t.seedTime = 30;
                t.plantTime = 1709820000 + 60 * i;
                // The layout needs a spot for each saved tree, with the same key and type; the
                // tree's changing state stays in the save only.
                Tree& spot = spots.trees.emplace_back();
                spot.key = t.key;
                spot.type = t.type;
            }
        }

        StorageInfoSet storages;
        CuttingInfoSet cutting;
        PeelingInfoSet peeling;
        for (int k = 1; k <= 40; ++k) {
            const std::string sid = name("storage", k);
            // Spreads the storages over the region values 4 to 13. The cast relies on the enum's
            // numbering, so inserting a region would move storages without a compile error.
            const auto region = static_cast<UIRegionType>(4 + k % 10);
            area(sid, AreaType::Storage, region);
            StorageDetailInfo& s = storages[sid];
            base(s, sid, region, k);
            StorageProp& prop = s.props.emplace_back();
            prop.id = 101001 + k % 4;
            // The amount peaks at 120 for storage 40, well under the limit of 400, and preMinusNum
            // stays below the amount.
            prop.num = 3 * k;
            prop.max = 400;
            prop.preMinusNum = k % 3;
        }
        // Each pair of machines has four storages to itself: pair 3 uses 03 and 13 for cutting, 23
        // and 33 for peeling. At most nine pairs fit, since a tenth would land on the forests' log
        // piles.
        for (int k = 1; k <= 8; ++k) {
            const std::string cid = name("cutting", k), eid = name("peeling", k);
            AreaInfo& cuttingArea = area(cid, AreaType::Cutting, UIRegionType::Cutting_1);
            AreaInfo& peelingArea = area(eid, AreaType::Peeling, UIRegionType::Peeling_1);
            CuttingDetailInfo& c = cutting[cid];
            base(c, cid, UIRegionType::Cutting_1, k);
            c.ID = 230001 + k % 2;
            c.proStorageID = name("storage", k);
            c.resStorageID = name("storage", k + 10);
            cuttingArea.id = c.ID;
            cuttingArea.proStorageID = c.proStorageID;
            cuttingArea.resStorageID = c.resStorageID;
            c.speedRatio = 1.0 + 0.05 * k;
            // Calling emplace makes the operator present, with just its area set; the peeling
            // operator below gets just an ID.
            c.mOperator.emplace().areaID = cid;
            PeelingDetailInfo& e = peeling[eid];
            base(e, eid, UIRegionType::Peeling_1, k);
            e.resStorageID = name("storage", k + 20);
            e.proStorageID = name("storage", k + 30);
            peelingArea.resStorageID = e.resStorageID;
            peelingArea.proStorageID = e.proStorageID;
            e.speedRatio = 1.25;
            e.mOperator.emplace().ID = 1000 * k;
        }

        PorterInfoSet porters;
        for (int k = 1; k <= 25; ++k) {
            const std::string rid = name("porterArea", k);
            AreaInfo& route = area(rid, AreaType::Porter, UIRegionType::NommalPorter);
            PorterDetailInfo& r = porters[rid];
            base(r, rid, UIRegionType::NommalPorter, k);
            // Routes 5, 10, 15, 20 and 25 are log trucks, the other twenty stevedore routes. The
            // type is copied to the layout below so both agree.
            r.type = k % 5 ? UIPorterType::Stevedore : UIPorterType::LogTruck;
            r.startRegion = UIRegionType::ForeastPro_1;
            r.endRegion = UIRegionType::LogStorage_1;
            r.speedRatio = 1.5;
            r.id = k;
            route.porterType = r.type;
            route.startRegion = r.startRegion;
            route.endRegion = r.endRegion;
            route.id = r.id;
            route.level = 1;
            r.startStorageList.push_back(name("storage", k));
            for (int i = 0; i < 12; ++i) {
                Stevedore& s = r.stevedores.emplace_back();
                s.areaID = rid;
                s.ID = 300000 + 1000 * k + i;
                s.max = 5;
                s.state = static_cast<UIStevedoreState>(i % 10);
                s.fromAreaID = name("storage", k);
                // The target is the next storage, so the last route reaches storage_26, still
                // within the forty created above.
                s.tarAreaID = name("storage", k + 1);
                s.bornAreaID = name("storage", k);
                // Loads run from 0 to 4, below both the target amount and the capacity of 5.
                s.num = i % 5;
                s.tarNum = 5;
                s.propID = 101001;
            }
        }

        ReceptionInfoSet reception;
        area("reception_01", AreaType::Reception, UIRegionType::None);
        base(reception["reception_01"], "reception_01", UIRegionType::None, 1);

        MineralCaveInfoSet caves = MineralCaveInfoSet::Empty();
        TrainDetailInfoSet trains = TrainDetailInfoSet::Empty();
        // Cave and train with the same index belong together: the cave stores the train's area id,
        // so both are registered in the same pass.
        for (int k = 1; k <= 2; ++k) {
            const std::string mid = name("mineralCave", k), tid = name("train", k);
            AreaInfo& caveArea = area(mid, AreaType::MineralCave, UIRegionType::MineralCave);
            area(tid, AreaType::Train, UIRegionType::MineralTrain);
            MineralCaveDetailInfo& cave = caves.emplace_back();
            base(cave, mid, UIRegionType::MineralCave, k);
            cave.id = 400000 + k;  // the iron and the copper cave's rows
            caveArea.id = cave.id;
            cave.mineralId = 100004 + k;
            cave.tarTrainAreaID = tid;
            // The braces fill MinerDetailInfo by position, so reordering its fields would change
            // this data. The last value is true for the first six miners.
            for (int i = 0; i < 10; ++i)
                cave.workers.emplace_back(MinerDetailInfo{i + 1, k, i % 4, 7 * i, i < 6});
            TrainDetailInfo& train = trains.emplace_back();
            base(train, tid, UIRegionType::MineralTrain, k);
            train.backTime = DateTime(2024, 3, 7, 14, 5, 9);
            for (int i = 0; i < 4; ++i)
                train.props.emplace_back(TrainOrderInfo{100005, i, 10, BigNum(i), BigNum(10)});
        }

        // The result depends only on the id and index, so making_5 and done_5 differ in nothing
        // but their id.
        auto order = [](const std::string& id, int i) {
            OrderInfo o;
            o.id = id;
            // Gives 4000 to 4029, the same characters that the manual's list holds further down.
            o.characterID = 4000 + i % 30;
            o.orderID = 10 + i % 20;
            o.state = static_cast<UIOrderState>(i % 8);
            o.createTime = 1709820000 + i;
            // One or two goods, as a reception row shows them; none for a first-level guest's empty order.
            const int goods = o.state == UIOrderState::EmptyOrder ? 0 : 1 + i % 2;
            // Order 3, unless its state is EmptyOrder, gets 101001 and 101002, both of which are
            // among the goods in the storages.
            for (int p = 0; p < goods; ++p) o.productList.emplace_back(ProductInfo{101001 + p, 10 + p, p});
            o.totalAmount = BigNum(1000 + 37 * i);
            o.fame = i % 7;
            o.multiple = i % 3 ? 1.0 : 2.5;
            return o;
        };
        OrderInfoSet making, waiting, complete;
        AutoOrderInfoSet autoOrders = AutoOrderInfoSet::Empty();
        // The map key must equal the id inside the order, so the same string is built for both.
        for (int i = 0; i < 40; ++i)
            making.insert_or_assign("making_" + std::to_string(i), order("making_" + std::to_string(i), i));
        for (int i = 0; i < 3; ++i)
            waiting.insert_or_assign("waiting_" + std::to_string(i),
                                     order("waiting_" + std::to_string(i), i));
        for (int i = 0; i < 300; ++i)
            complete.insert_or_assign("done_" + std::to_string(i), order("done_" + std::to_string(i), i));
        for (int i = 0; i < 60; ++i) autoOrders.push_back(order("auto_" + std::to_string(i), i));

        EventDetailInfoSet events = EventDetailInfoSet::Empty();
        for (int i = 0; i < 40; ++i) {
            EventDetailInfo& e = events.emplace_back();
            e.id = "event_" + std::to_string(i);
            e.eventID = 3000 + i;
            e.endTime = 1709824000 + i;
            e.type = static_cast<UIEventType>(i % 10);
            e.coin = BigNum(45000 + i);
            // Wraps over the ten harvest areas: event 9 names harvest_10 and event 10 harvest_01
            // again.
            e.areaID = name("harvest", 1 + i % 10);
        }
        ManagerInfoSet managers = ManagerInfoSet::Empty();
        for (int i = 0; i < 30; ++i) {
            ManagerDetailInfo& m = managers.emplace_back();
            m.ID = 80001 + i;
            m.Level = 1 + i % 5;
            m.TarArea = name("harvest", 1 + i % 10);
            m.SkinIDList.push_back(1);
            // The second skin is 2, 3 or 4, so it never repeats skin 1 added above.
            m.SkinIDList.push_back(2 + i % 3);
        }
        TaskDetailInfo tasks;
        tasks.index = 40;
        for (int i = 0; i < 3; ++i) tasks.infos.emplace_back().id = 2000 + i;
        ManualDetailInfo manual;
        for (int i = 0; i < 30; ++i) manual.orderCharacterList.emplace_back().id = 4000 + i;
        SettingInfo settings;
        settings.language = 2;

        // Saving waits until the last area has been registered, because the area helper writes
        // into this set. Treat every moved set as spent from here on. The layout is not passed to
        // the save; the caller takes it from this object.
        save.AreaInfo_Save(std::move(areas));
        save.HarvestInfo_Save(std::move(harvest));
        save.PlanterInfo_Save(std::move(planters));
        save.ForestInfo_Save(std::move(forests));
        save.PeelingInfo_Save(std::move(peeling));
        save.CuttingInfo_Save(std::move(cutting));
        save.StorageInfo_Save(std::move(storages));
        save.ReceptionInfo_Save(std::move(reception));
        save.PorterInfo_Save(std::move(porters));
        save.MineralCaveInfo_Save(std::move(caves));
        save.TrainDetailInfo_Save(std::move(trains));
        save.MakingOrderInfo_Save(std::move(making));
        save.WaitingOrderInfo_Save(std::move(waiting));
        save.CompleteOrderInfo_Save(std::move(complete));
        save.AutoOrderInfo_Save(std::move(autoOrders));
        save.EventDetailInfo_Save(std::move(events));
        save.ManagerInfo_Save(std::move(managers));
        save.TaskInfo_Save(std::move(tasks));
        save.ManualDetailInfo_Save(std::move(manual));
        save.SettingInfo_Save(settings);
    }
};

}  // namespace TestSupport
