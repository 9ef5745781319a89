/*
 * Records order characters and managers in the saved collection book, one entry per id. A repeated
 * order character gains favor, and full favor turns into a level and a diamond reward stored on
 * its entry; a repeated manager changes nothing.
 */
#include "sim/ManualHelper.h"

#include "core/Debuger.h"
#include "save/SaveInfoManager.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

namespace {

// A non-null result also proves that the save manager exists, which is why the callers write
// through I() without checking it again.
ManualDetailInfo* Manual() {
    SaveInfoManager* save = SaveInfoManager::I();
    ManualDetailInfo* manual = save ? save->ManualDetailInfo_Save() : nullptr;
    if (!manual) Debuger::LogError("collection book: no Manual record");
    return manual;
}

ManualInfo* Find(SaveList<ManualInfo>& list, int id) {
    for (ManualInfo& entry : list)
        if (entry.id == id) return &entry;
    return nullptr;
}

}  // namespace

void ManualHelper::AddOrderCharacterManual(int id) {
    ManualDetailInfo* manual = Manual();
    if (!manual) return;
    if (manual->orderCharacterList.IsNull()) manual->orderCharacterList = SaveList<ManualInfo>::Empty();
    if (ManualInfo* entry = Find(manual->orderCharacterList, id)) {
        // Favor starts at 1 and grows by one per call, so a call raises one level at most and
        // leaves favor at 0.
        if (++entry->favor >= FavorPerLevel) {
            entry->favor -= FavorPerLevel;
            const int oldLevel = entry->favorLevel++;
            // A reward still present is extended: going from level 1 to 2 and then to 3 leaves one
            // reward from 1 to 3, worth twice RewardPerLevel.
            if (!entry->levelUpReward) {
                entry->levelUpReward = ManualLevelUpReward{oldLevel, entry->favorLevel,
                                                           PropsHelper::PROPID_DIAMOND, RewardPerLevel};
            } else {
                entry->levelUpReward->tarLevel = entry->favorLevel;
                entry->levelUpReward->rewardNum += RewardPerLevel;
            }
        }
    } else {
        ManualInfo& added = manual->orderCharacterList.emplace_back();
        added.id = id;
        added.favorLevel = 1;
        added.favor = 1;
    }
    SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Manual);
}

void ManualHelper::AddManagerManual(int id) {
    ManualDetailInfo* manual = Manual();
    if (!manual) return;
    if (manual->managerList.IsNull()) manual->managerList = SaveList<ManualInfo>::Empty();
    if (Find(manual->managerList, id)) return;
    ManualInfo& added = manual->managerList.emplace_back();
    added.id = id;
    SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Manual);
}

}  // namespace Brenlow::UI
