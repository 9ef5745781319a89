#include "sim/MineralCaveHelper.h"

#include <charconv>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "events/AreaEvent.h"
#include "save/SaveInfoManager.h"
#include "sim/PlayerHelper.h"

namespace Brenlow::UI {

bool MineralCaveHelper::HasUnlockMinerCave() {
    SaveInfoManager* save = SaveInfoManager::I();
    const MineralCaveInfoSet* caves = save ? save->MineralCaveInfo_Save() : nullptr;
    if (!caves) return false;
    for (const MineralCaveDetailInfo& cave : *caves)
        if (cave.state == UIBuildingState::Unlock) return true;
    return false;
}

SaveList<MinerDetailInfo> MineralCaveHelper::GetMinerList(const MineralCaveConfig& caveConfig) {
    SaveList<MinerDetailInfo> miners = SaveList<MinerDetailInfo>::Empty();
    const ConfigManager* config = ConfigManager::I();
    for (int minerID : caveConfig.minerGroup) {
        const MinerConfig* row = nullptr;
        if (config)
            for (const MinerConfig& m : config->Miner_Configs)
                if (m.id == minerID) {
                    row = &m;
                    break;
                }
        if (!row)
            Debuger::LogError("cave " + std::to_string(caveConfig.id) + ": no miner row " +
                              std::to_string(minerID));
        MinerDetailInfo miner;
        miner.id = row ? row->id : minerID;
        miner.caveID = caveConfig.id;
        miners.push_back(miner);
    }
    return miners;
}

bool MineralCaveHelper::CanCaveUnlock(const MineralCaveConfig& config, const std::string& areaID,
                                      bool /*notify*/) {
    for (const StringKeyValue& condition : config.unlockPrice) {
        if (condition.key != "1" && condition.key != "2") continue;
        int required = 0;
        const char* end = condition.value.data() + condition.value.size();
        if (auto [p, ec] = std::from_chars(condition.value.data(), end, required);
            ec != std::errc() || p != end) {
            Debuger::LogError("cave " + std::to_string(config.id) + ": unlock value \"" + condition.value +
                              "\" is not a number");
            return false;
        }
        const bool orders = condition.key == "1";
        const int current = orders ? PlayerHelper::GetTarDataCount(PlayerHelper::Add_MinerOrder_SaveKey, 0)
                                   : PlayerHelper::GetProgressionLevel();
        AreaEvent::ShowUnlockTip(areaID, std::to_string(current), condition.value, orders ? 1 : 2);
        if (current < required) return false;
    }
    return true;
}

void MineralCaveHelper::CheckCaveAnimState() {
    SaveInfoManager* save = SaveInfoManager::I();
    MineralCaveInfoSet* caves = save ? save->MineralCaveInfo_Save() : nullptr;
    if (!caves) return;
    bool changed = false;
    for (MineralCaveDetailInfo& cave : *caves) {
        if (cave.state == UIBuildingState::Unlock || cave.animState == MineralCaveAnimState::Free) continue;
        cave.animState = MineralCaveAnimState::Free;
        changed = true;
    }
    if (changed) save->WriteSaveInfo(SaveInfoType::MineralCave);
}

}  // namespace Brenlow::UI
