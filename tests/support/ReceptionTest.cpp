/*
 * Sets up the saved state the reception's rules work on and gives tests short ways to add orders,
 * change config rows and read the requests sent. BuildReception loads the standard layout first
 * and then puts its own reception, storages, porters and empty order sets over it. The helpers
 * work on the live save and config objects, not on copies. Requests gather in `heard` from before
 * the reception is built until TearDown.
 */
#include "support/ReceptionTest.h"

#include "engine/io/PlayerPrefs.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "support/StandardLayout.h"
#include "ui/framework/MenuTipManager.h"

namespace TestSupport {

using namespace Brenlow::UI;

void ReceptionTest::SetUp() {
    SimTest::SetUp();
    heard = std::make_unique<Heard<AnimStartEvent>>();
    MenuTipManager::Clear();
    BuildReception();
}

void ReceptionTest::TearDown() {
    heard.reset();
    MenuTipManager::Clear();
    SimTest::TearDown();
}

// A test may call it again for another number of forklifts, but before it adds orders, since all
// four order sets are emptied here.
void ReceptionTest::BuildReception(int forklifts) {
    LoadLayout(StandardLayout::Build());  // the save folder and the derived tables
    SaveInfoManager& s = save();
    ReceptionInfoSet receptions;
    receptions.try_emplace(ReceptionID, ReceptionDetailInfo(ReceptionID, 1));
    s.ReceptionInfo_Save(std::move(receptions));
    s.ReceptionAreaID(ReceptionID);
    s.AreaTypeDic()[AreaType::Reception] = {ReceptionID};

    StorageInfoSet storages;
    // Gives each area exactly one prop entry, the one Stock returns; the truck yard has one too,
    // with id and max 0.
    auto pile = [&](const char* id, UIRegionType region, int propID, int max) {
        StorageDetailInfo info;
        info.areaID = id;
        info.level = 1;
        info.region = region;
        info.props = SaveList<StorageProp>::Empty();
        StorageProp item;
        item.id = propID;
        item.max = max;
        info.props.push_back(item);
        storages.try_emplace(id, std::move(info));
    };
    pile(PlankStorage, UIRegionType::ProductStorage_1, Plank, 100);
    pile(StripStorage, UIRegionType::ProductStorage_1, Strip, 100);
    pile(TruckYard, UIRegionType::Truck, 0, 0);
    s.StorageInfo_Save(std::move(storages));
    // The storages are keyed by area, so the region table has to name the same areas for a look-up
    // by region to find them.
    s.RegionToAreaDic()[UIRegionType::ProductStorage_1] = {PlankStorage, StripStorage};
    s.RegionToAreaDic()[UIRegionType::Truck] = {TruckYard};

    SaveList<Stevedore> carriers = SaveList<Stevedore>::Empty();
    // With 2 forklifts the IDs are 306001 and 306002, both aimed at the plank storage; 0 leaves
    // the route without carriers.
    for (int i = 1; i <= forklifts; ++i) {
        Stevedore& c = carriers.emplace_back();
        c.areaID = TradeRoute;
        c.ID = 306000 + i;
        c.max = 1;
        c.tarAreaID = PlankStorage;
    }
    PorterInfoSet porters;
    porters.try_emplace(
        TradeRoute, PorterDetailInfo(TradeRoute, 1, UIRegionType::TradePorter, UIRegionType::ProductStorage_1,
                                     UIRegionType::Truck, UIPorterType::Forklift, 0, std::move(carriers)));
    s.PorterInfo_Save(std::move(porters));
    s.RegionToAreaDic()[UIRegionType::TradePorter] = {TradeRoute};

    s.WaitingOrderInfo_Save(OrderInfoSet{});
    s.MakingOrderInfo_Save(OrderInfoSet{});
    s.CompleteOrderInfo_Save(OrderInfoSet{});
    s.AutoOrderInfo_Save(AutoOrderInfoSet::Empty());

    SetProgressionLevel(2);
    Engine::PlayerPrefs::SetString("TutorialSaveKeyTul_8", "1");
    ProfitManager::I()->availableProductList = {Plank, Strip};
}

void ReceptionTest::SetProgressionLevel(int level) {
    Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, level);
}

// Writes the same values into every row, so they hold at any level. The reception control reads
// its seat cap when it is made, so call this before.
void ReceptionTest::SetReceptionRow(int lineCap, int guestCap, int guestPer, int cooldown) {
    for (ReceptionConfig& row : config().Reception_Configs) {
        row.lineCap = lineCap;
        row.guestCap = guestCap;
        row.guestPer = guestPer;
        row.cooldown = cooldown;
    }
}

void ReceptionTest::SetGlobal(int id, const std::string& value) {
    config().GlobalValue[id] = value;
}

OrderInfo ReceptionTest::MakeOrder(const std::string& id, UIOrderState state, int propID, int total) {
    OrderInfo o;
    o.id = id;
    o.state = state;
    o.orderID = 700001;
    o.productList = SaveList<ProductInfo>::Empty();
    o.productList.push_back(ProductInfo{propID, total, 0});
    o.totalAmount = BigNum(100);
    o.fame = 1;
    return o;
}

// An order already there under this id is replaced, not doubled. The reference is to the set's own
// entry, so changes made through it are changes to the save.
OrderInfo& ReceptionTest::AddWaiting(const std::string& id, UIOrderState state, int propID, int total) {
    return Waiting().insert_or_assign(id, MakeOrder(id, state, propID, total)).first->second;
}

OrderInfo& ReceptionTest::AddMaking(const std::string& id, UIOrderState state, int propID, int total) {
    return Making().insert_or_assign(id, MakeOrder(id, state, propID, total)).first->second;
}

// Appended without a look at the id, so adding one twice gives two entries.
OrderInfo& ReceptionTest::AddAuto(const std::string& id, int propID, int total) {
    return Autos().push_back(MakeOrder(id, UIOrderState::Priority, propID, total));
}

// References taken from the Add methods belong to the sets as they were before; look the orders up
// afresh afterwards.
void ReceptionTest::ReloadOrders() {
    save().ReadAutoOrderInfo();
    save().ReadMakingOrderInfo();
    save().ReadWaitingOrderInfo();
    save().ReadCompleteOrderInfo();
}

// The id must be one of the areas BuildReception put in the save.
StorageProp& ReceptionTest::Stock(const std::string& storageID) {
    return save().StorageInfo_Save()->TryGet(storageID)->props[0];
}

PorterDetailInfo& ReceptionTest::Route() {
    return *save().PorterInfo_Save()->TryGet(TradeRoute);
}

// The events in `heard` keep these contexts alive, so use the pointers before ClearHeard. They are
// no copies: a field changed after the request shows its new value.
std::vector<ReceptionAnimContext*> ReceptionTest::ReceptionRequests() const {
    std::vector<ReceptionAnimContext*> out;
    for (const AnimStartEvent& e : heard->all)
        if (auto* r = dynamic_cast<ReceptionAnimContext*>(e.context.get())) out.push_back(r);
    return out;
}

std::vector<ReceptionAnimType> ReceptionTest::ReceptionSteps() const {
    std::vector<ReceptionAnimType> out;
    for (ReceptionAnimContext* r : ReceptionRequests()) out.push_back(r->type);
    return out;
}

}  // namespace TestSupport
