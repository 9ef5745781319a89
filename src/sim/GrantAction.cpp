#include "sim/GrantAction.h"

#include <string_view>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "platform/NativeBridgeManager.h"
#include "save/MineralCaveDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "save/SaveSets.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

namespace {

// The first cave has a hired miner already: its tutorial step skips the hire, and the gold with it.
bool FirstMinerHired() {
    SaveInfoManager* save = SaveInfoManager::Find();
    MineralCaveInfoSet* caves = save ? save->MineralCaveInfo_Save() : nullptr;
    if (!caves || caves->empty()) return true;
    for (const MinerDetailInfo& miner : caves->front().workers)
        if (miner.unlock) return true;
    return false;
}

// The first run's global values: 7 the diamonds, 10 the gold. Null when one is missing.
const std::string* FirstRunValue(int id) {
    const ConfigManager* config = ConfigManager::I();
    return config ? config->GetGlobalValue(id) : nullptr;
}

}  // namespace

const char* GrantAction::MarkerOf(GrantKind kind) {
    switch (kind) {
        case GrantKind::FirstRun:
            return FirstRunKey;
        case GrantKind::Compensation:
            return CompensationKey;
        case GrantKind::FirstMiner:
            return FirstMinerKey;
    }
    return FirstRunKey;
}

bool GrantAction::IsCurrentInstall() {
    // The desktop reads no install version (0), and it never had the old versions the gift is for.
    return !Engine::Platform::IsAndroid() ||
           NativeBridge::NativeBridgeManager::getUserVersionCode() > CompensationLastVersion;
}

GrantQuote GrantAction::Query(GrantKind kind) {
    GrantQuote quote;
    // Given before outranks any other reason, and asks the native layer nothing.
    if (Engine::PlayerPrefs::HasKey(MarkerOf(kind))) quote.refusal = ActionRefusal::Owned;
    switch (kind) {
        case GrantKind::FirstRun: {
            const std::string* diamonds = FirstRunValue(7);
            const std::string* gold = FirstRunValue(10);
            if (diamonds) quote.diamonds = BigNum(std::string_view(*diamonds));
            if (gold) quote.gold = BigNum(std::string_view(*gold));
            if (quote.Due() && (!diamonds || !gold)) quote.refusal = ActionRefusal::NotOffered;
            break;
        }
        case GrantKind::Compensation:
            quote.diamonds = BigNum(CompensationDiamonds);
            if (quote.Due() && IsCurrentInstall()) quote.refusal = ActionRefusal::NotOffered;
            break;
        case GrantKind::FirstMiner:
            quote.gold = BigNum(FirstMinerGold);
            if (quote.Due() && FirstMinerHired()) quote.refusal = ActionRefusal::NotOffered;
            break;
    }
    return quote;
}

bool GrantAction::Execute(GrantKind kind) {
    const GrantQuote quote = Query(kind);
    if (!quote.Due()) {
        if (kind == GrantKind::FirstRun && quote.refusal == ActionRefusal::NotOffered)
            Debuger::LogError(std::string("first-run grant: global value ") +
                              (FirstRunValue(7) ? "10" : "7") + " is missing");
        return false;
    }
    switch (kind) {
        case GrantKind::FirstRun:
            PropsHelper::AddDiamondNum(quote.diamonds, false);
            PropsHelper::AddGoldNum(quote.gold);
            Engine::PlayerPrefs::SetString(FirstRunKey, "value");
            break;
        case GrantKind::Compensation:
            PropsHelper::AddDiamondNum(quote.diamonds, false);
            Engine::PlayerPrefs::SetInt(CompensationKey, 1);
            // At once: the popup that gives it comes once, and a kill right after must not bring it back.
            Engine::PlayerPrefs::Save();
            break;
        case GrantKind::FirstMiner:
            PropsHelper::AddGoldNum(quote.gold);
            Engine::PlayerPrefs::SetString(FirstMinerKey, "value");
            break;
    }
    return true;
}

void GrantAction::Waive(GrantKind kind) {
    if (Engine::PlayerPrefs::HasKey(MarkerOf(kind))) return;
    if (kind == GrantKind::Compensation)
        Engine::PlayerPrefs::SetInt(CompensationKey, 1);
    else
        Engine::PlayerPrefs::SetString(MarkerOf(kind), "value");
}

}  // namespace Brenlow::UI
