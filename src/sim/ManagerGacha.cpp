/*
 * Draws a box in two weighted stages, turns the drawn rows into result cards and applies what was
 * won to the player's save. Draw fills two lists: showOne has one card per drawn item, showAll
 * merges cards of the same item and is what the fragments are paid from. Tickets are paid while
 * the cards are built, fragments only afterwards, because paying fragments can hire a manager and
 * change what later cards would show. GetManagerGacha wraps Draw and opens the window with results
 * that are already applied.
 */
#include "sim/ManagerGacha.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "config/ConfigCheck.h"
#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/GameUtility.h"
#include "events/window/ManagerGachaWindowContextData.h"
#include "platform/DKHelper.h"
#include "save/SaveInfoManager.h"
#include "sim/ManagerHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/WindowDoor.h"

namespace Brenlow::UI {

namespace {

using Brenlow::NativeBridge::DKHelper;

int Int(const std::string& text, const char* what) {
    return ConfigCheck::IntOrZero(text, "gacha tables", what);
}

const PropConfig* ItemRow(int id) {
    for (const PropConfig& row : ConfigManager::I()->Prop_Configs)
        if (row.id == id) return &row;
    return nullptr;
}

template <class Row>
const Row* PickByWeight(const std::vector<const Row*>& rows) {
    std::vector<int> weights;
    weights.reserve(rows.size());
    for (const Row* row : rows) weights.push_back(row->weight);
    // A negative index means that nothing could be picked, and it becomes null for the caller to
    // handle.
    const int index = GameUtility::GetIndexByWeight(weights);
    return index >= 0 ? rows[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

const char* ManagerGacha::BoxKey(int gachaID) {
    if (gachaID == 180003) return DKHelper::R_Key_senior_box;
    if (gachaID == 180002) return DKHelper::R_Key_ordinary_box;
    // Ids other than the two tested above are reported under the primary key.
    return DKHelper::R_Key_primary_box;
}

void ManagerGacha::RemoveUnShowManager(std::vector<const ManagerGachaPoolConfig*>& tarList) {
    SaveInfoManager* save = SaveInfoManager::I();
    AreaInfoSet* areas = save ? save->AreaInfo_Save() : nullptr;
    std::erase_if(tarList, [&](const ManagerGachaPoolConfig* row) {
        const PropConfig* item = ItemRow(row->itemId);
        // Only fragment rows are filtered. A row whose item is unknown stays in the list, can be
        // drawn, and is then logged and skipped in Draw.
        if (!item || item->itemType != FragmentItemType) return false;
        const ManagerConfig* manager = ManagerHelper::GetManagerConfig(row->itemId);
        // A manager can be drawn only if its area is in the saved area table; without that table
        // no fragment row is left.
        return !manager || !areas || !areas->contains(manager->areaKey);
    });
}

bool ManagerGacha::Draw(int gachaID, ManagerGachaWindowContextData& result) {
    const ConfigManager* config = ConfigManager::I();
    result.gachaID = gachaID;
    result.showOne.clear();
    result.showAll.clear();

    // Stage 1: the box's outcome.
    std::vector<const ManagerGachaGroupConfig*> outcomes;
    for (const ManagerGachaGroupConfig& row : config->ManagerGachaGroup_Configs)
        if (row.gachaId == gachaID) outcomes.push_back(&row);
    const ManagerGachaGroupConfig* outcome = PickByWeight(outcomes);
    if (!outcome) {
        Debuger::LogError("gacha: box " + std::to_string(gachaID) + " has no outcome; nothing drawn");
        return false;
    }

    // Stage 2: one item per group, a group named twice drawn twice.
    std::vector<const ManagerGachaPoolConfig*> drawn;
    for (int group : outcome->gachaGroups) {
        std::vector<const ManagerGachaPoolConfig*> rows;
        for (const ManagerGachaPoolConfig& row : config->ManagerGachaPool_Configs)
            if (row.gachaGroup == group) rows.push_back(&row);
        RemoveUnShowManager(rows);
        // A group left without rows by the filter adds no card, and the draw goes on with the next
        // group.
        if (const ManagerGachaPoolConfig* row = PickByWeight(rows)) drawn.push_back(row);
    }

    // Results. Cards are applied after all of them, so every card shows the state before the draw.
    std::unordered_map<int, int> drawnCards;  // manager id -> fragments drawn so far in this draw
    for (const ManagerGachaPoolConfig* row : drawn) {
        const PropConfig* item = ItemRow(row->itemId);
        if (!item) {
            Debuger::LogError("gacha: item " + std::to_string(row->itemId) + " has no row; skipped");
            continue;
        }
        ManagerGachaItem one;
        one.id = item->id;
        one.type = item->itemType;
        if (item->itemType == TicketItemType) {
            one.addNum = Int(row->itemValue, "itemValue");
            // Read before the change just below, so a second ticket card in the same draw starts
            // from the count the first one left.
            one.originNum = ManagerHelper::GetManagerTicketNum();
            ManagerHelper::ChangeManagerTicketNum(one.addNum, false);
        } else if (item->itemType == FragmentItemType) {
            const ManagerConfig* manager = ManagerHelper::GetManagerConfig(item->id);
            if (!manager) {
                Debuger::LogError("gacha: manager " + std::to_string(item->id) + " has no row; skipped");
                continue;
            }
            one.addNum = Int(row->itemValue, "itemValue");
            int& before = drawnCards[item->id];
            // Fragments are not stored yet, so those drawn earlier are added by hand. With 5 held
            // and draws of 3 and 2, the cards start from 5 and 8.
            one.originNum = ManagerHelper::GetManagerFragment(item->id) + before;
            before += one.addNum;
            const ManagerDetailInfo* owned = ManagerHelper::GetManager(item->id);
            // Once a first card has added fragments, a second card of the same manager is no
            // longer marked new.
            one.isNew = one.originNum <= 0 && !owned;
            auto earlier = std::find_if(result.showOne.begin(), result.showOne.end(),
                                        [&](const ManagerGachaItem& r) { return r.id == one.id; });
            if (earlier != result.showOne.end()) {
                one.nameKey = earlier->nameKey;
                one.maxNum = earlier->maxNum;
                one.resList = earlier->resList;
            } else {
                one.nameKey = manager->nameKey;
                one.resList = {manager->resCardBack, manager->resChara, manager->resIcon};
                // The card shows the cost of the next level, or of level 1 for a manager not yet
                // owned. At the top level the lookup clamps, so the last row's cost is shown.
                const int level = owned ? owned->Level + 1 : 1;
                const ManagerLevelConfig* next = ManagerHelper::GetManagerLevelConfig(
                    *manager, level, ManagerHelper::GetAreaSubID(*manager));
                one.maxNum = next ? Int(next->cardValue, "cardValue") : 0;
            }
        }
        result.showOne.push_back(one);
        auto entry = std::find_if(result.showAll.begin(), result.showAll.end(),
                                  [&](const ManagerGachaItem& r) { return r.id == one.id; });
        if (entry != result.showAll.end())
            entry->addNum += one.addNum;
        else
            result.showAll.push_back(one);
    }

    for (const ManagerGachaItem& entry : result.showAll) {
        if (entry.type != FragmentItemType) continue;
        DKHelper::SendResGetReport(DKHelper::R_ID_manager_car, BoxKey(gachaID), entry.addNum,
                                   std::to_string(entry.id));
        // One call per manager with the merged amount, so the hiring rule judges the whole draw at
        // once: 3 and 2 arrive as 5.
        ManagerHelper::ChangeManagerFragment(entry.id, entry.addNum);
    }
    // The draw is counted even if its groups yielded no card.
    PlayerHelper::AddTarDataCount(PlayerHelper::Add_ManagerGacha_SaveKey, 1);
    return true;
}

bool ManagerGacha::GetManagerGacha(int gachaID) {
    auto window = std::make_shared<ManagerGachaWindowContextData>();
    if (!Draw(gachaID, *window)) return false;
    WindowDoor::I().OpenWindow(WindowID::WindowID_ManagerGacha, std::move(window));
    return true;
}

}  // namespace Brenlow::UI
