/*
 * Prices the next level of a cave or miner and, when asked, buys it. A target becomes an Offer in
 * CaveOffer or MinerOffer, which find the saved record, its table and the next row, then let Price
 * compare that row with what the player holds. Query hands out the quote alone; Execute builds the
 * offer afresh, so the charge follows the state at that moment and not an older quote. Payment
 * comes before MineralCaveHelper applies the level, because the level methods there look at no
 * price.
 */
#include "sim/MineLevelUpAction.h"

#include <string_view>
#include <vector>

#include "config/ConfigCheck.h"
#include "config/MinerConfig.h"
#include "config/MinerLevelConfig.h"
#include "config/MineralCaveConfig.h"
#include "config/MineralCaveLevelConfig.h"
#include "platform/DKHelper.h"
#include "save/SaveInfoManager.h"
#include "save/UIBuildingState.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

namespace {

using NativeBridge::DKHelper;

// A quote with the price text of the row it came from, as the table writes it.
struct Offer {
    MineLevelUpQuote quote;
    // PayPrice and the diamond report take this text, while the quote carries the same price as a
    // BigNum.
    std::string priceValue;
};

// Reads the top level off the last row, so the rows must stand in ascending level order; an empty
// table gives 0.
template <class Row>
int LastLevel(const std::vector<Row>& rows) {
    return rows.empty() ? 0 : rows.back().level;
}

// The price of a level row against what the player holds.
template <class Row>
void Price(Offer& offer, const Row& row) {
    offer.priceValue = row.priceValue;
    ActionQuote& cost = offer.quote.cost;
    // Starts out as affordable; a refusal is set only once CheckPrice has failed.
    cost = ActionQuote{row.priceType, BigNum(std::string_view(row.priceValue)), ActionRefusal::None};
    if (PropsHelper::CheckPrice(row.priceType, row.priceValue)) return;
    switch (row.priceType) {
        case PropsHelper::PROPID_GOLD:
            cost.refusal = ActionRefusal::ShortOfGold;
            break;
        case PropsHelper::PROPID_DIAMOND:
            cost.refusal = ActionRefusal::ShortOfDiamonds;
            break;
        default:
            cost.refusal = ActionRefusal::ShortOfProp;
            break;
    }
}

// The starting value of both offers: an early return leaves it untouched, so a missing record,
// table or row reads as refused.
Offer NotOffered() {
    Offer offer;
    offer.quote.cost = ActionQuote{0, BigNum(0), ActionRefusal::NotOffered};
    return offer;
}

const MineralCaveDetailInfo* CaveOfID(int caveID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const MineralCaveInfoSet* caves = save ? save->MineralCaveInfo_Save() : nullptr;
    if (caves)
        for (const MineralCaveDetailInfo& cave : *caves)
            if (cave.id == caveID) return &cave;
    return nullptr;
}

// Only an open cave and its miners level up; its unlock is the cave rules' own, free of charge.
bool IsOpen(const MineralCaveDetailInfo* cave) {
    return cave && cave->state == UIBuildingState::Unlock;
}

Offer CaveOffer(const std::string& areaID) {
    Offer offer = NotOffered();
    MineLevelUpQuote& quote = offer.quote;
    const MineralCaveDetailInfo* cave = MineralCaveHelper::GetMineralCaveInfo(areaID);
    const MineralCaveConfig* config = cave ? MineralCaveHelper::GetMineralCaveConfig(cave->id) : nullptr;
    const MineralCaveLevelConfig* next =
        config ? MineralCaveHelper::GetMineralCaveLevelConfig(*config, cave->level + 1) : nullptr;
    // The row lookup clamps the level, so a cave at the top still gets a row: with levels 1 to 10,
    // a level-10 cave asks for 11 and receives row 10. Null here therefore means no record, table
    // or row, and the top is told apart below.
    if (!next) return offer;
    quote.found = true;
    quote.level = cave->level;
    quote.topLevel = cave->level >= LastLevel(config->infos);
    if (quote.topLevel) return offer;
    Price(offer, *next);
    // Has to follow Price, which overwrites the whole cost, refusal included.
    if (!IsOpen(cave)) quote.cost.refusal = ActionRefusal::NotOffered;
    return offer;
}

Offer MinerOffer(int caveID, int minerID) {
    Offer offer = NotOffered();
    MineLevelUpQuote& quote = offer.quote;
    const MinerDetailInfo* miner = MineralCaveHelper::GetMinerDetailInfo(caveID, minerID);
    const MinerConfig* config = miner ? MineralCaveHelper::GetMinerConfig(minerID) : nullptr;
    if (!config) return offer;
    quote.hire = !miner->unlock;
    // A locked miner is offered row 1 whatever level its record holds.
    const MinerLevelConfig* next =
        MineralCaveHelper::GetMinerLevelConfig(*config, quote.hire ? 1 : miner->level + 1);
    if (!next) return offer;
    quote.found = true;
    quote.level = miner->level;
    quote.topLevel = !quote.hire && miner->level >= LastLevel(config->infos);
    if (quote.topLevel) return offer;
    Price(offer, *next);
    if (!IsOpen(CaveOfID(caveID))) quote.cost.refusal = ActionRefusal::NotOffered;
    return offer;
}

Offer OfferOf(const MineLevelUpTarget& target) {
    return target.miner ? MinerOffer(target.caveID, target.minerID) : CaveOffer(target.caveAreaID);
}

void ReportDiamonds(const Offer& offer, const char* key, const std::string& target, const char* table) {
    if (offer.quote.cost.propID != PropsHelper::PROPID_DIAMOND) return;
    DKHelper::SendResUseReport(DKHelper::R_ID_diamond, key,
                               ConfigCheck::IntOrZero(offer.priceValue, table, "priceValue"), target);
}

}  // namespace

MineLevelUpQuote MineLevelUpAction::Query(const MineLevelUpTarget& target) {
    return OfferOf(target).quote;
}

bool MineLevelUpAction::Execute(const MineLevelUpTarget& target) {
    // A copy taken before the level changes, so the price and the hire flag used below still
    // describe the level being bought.
    const Offer offer = OfferOf(target);
    if (!offer.quote.CanDo()) return false;
    PropsHelper::PayPrice(offer.quote.cost.propID, offer.priceValue);
    if (!target.miner) {
        ReportDiamonds(offer, DKHelper::R_Key_caves_up, target.caveAreaID, "Caves");
        // LvUpCave searches by record id, while a cave target holds only the area id.
        MineralCaveHelper::LvUpCave(MineralCaveHelper::GetMineralCaveInfo(target.caveAreaID)->id);
    } else if (offer.quote.hire) {
        ReportDiamonds(offer, DKHelper::R_Key_buy_miner_diamond, std::to_string(target.minerID), "Miner");
        MineralCaveHelper::UnlockMiner(target.caveID, target.minerID);
    } else {
        MineralCaveHelper::LvUpMiner(target.caveID, target.minerID);
    }
    return true;
}

}  // namespace Brenlow::UI
