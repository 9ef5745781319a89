// Planted: a window that writes currencies, levels, orders and saved records itself, beside the reads and
// flushes that pass. Not built; the writer check reads it.
#include "sim/PropsHelper.h"

namespace Planted {

void Writes(HarvestDetailInfo* hut, HarvestDetailInfo& forest, OrderInfo* order) {
    PropsHelper::AddGoldNum(BigNum(5));
    UI::PropsHelper::RemoveDiamondNum(BigNum(1));
    PropsHelper::PayPrice(row.priceType, row.priceValue);
    PropsHelper::SetProp_BigNum(PropsHelper::PROPID_GOLD, BigNum(9), true);
    ManagerHelper::ChangeManagerTicketNum(3, false);
    MineralCaveHelper::LvUpCave(cave);
    hut->level = 3;
    forest.level += 1;
    ++save->GetHarvestAreaInfo(id)->level;
    order->state = UIOrderState::Cancel;
    OrderHelper::SetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime, 0);
    SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Harveset);
    save->HarvestInfo_Save(std::move(huts));
    Engine::PlayerPrefs::SetInt("PropFlagHead100001", 7);
    Engine::PlayerPrefs::DeleteKey(key);
}

void Reads(HarvestDetailInfo* hut, AreaInfo a) {
    const BigNum gold = PropsHelper::GetGoldNum();
    PropsHelper::ShowUseDiamondWindow(diamonds, [] {});  // the dialog asks; its confirm calls an action
    if (PropsHelper::CheckPrice(row.priceType, row.priceValue) && PropsHelper::HasGlobalManager(81111111)) {
    }
    if (hut->level == 3 || hut->level >= 2) {
    }
    a.level = 2;  // a record being built
    good->amountLevel = 1;
    const OrderInfoSet* waiting = save->WaitingOrderInfo_Save();
    if (order->state == UIOrderState::Cancel) {
    }
    OrderHelper::GetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime);
    Engine::PlayerPrefs::GetInt("PropFlagHead100001");
    Engine::PlayerPrefs::Save();
    SaveInfoManager::I()->SaveAll();
    // PropsHelper::AddGoldNum(BigNum(5)); in a comment
    /* SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Harveset);
       PropsHelper::RemoveDiamondNum(BigNum(1)); */
    Debuger::Log("PropsHelper::AddDiamondNum(x) in a text");
}

}  // namespace Planted
