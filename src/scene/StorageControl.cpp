/*
 * Brings the stock numbers of the storages onto their piles. At scene start InitSaveArea walks the
 * saved storages, and later each storage event updates the one area it names; both end in
 * ShowStock. The saves supply the capacity in both cases, but after an event the count comes from
 * the event's own total.
 */
#include "scene/StorageControl.h"

#include <string>

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "events/AnimStartEvent.h"
#include "events/anim/StorageAnimContext.h"
#include "platform/NativeBridgeManager.h"
#include "save/SaveInfoManager.h"
#include "save/StorageDetailInfo.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/GamePresenter.h"
#include "sim/PlayerHelper.h"

namespace Brenlow::Game {

using Brenlow::UI::SaveInfoManager;

void StorageControl::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Storage) return;
    if (auto* context = AnimContextAs<StorageAnimContext>(e.context, "storage request"))
        OnStorageStateChange(*context);
}

void StorageControl::InitData() {
    BaseControl::InitData();
    InitSaveArea();
}

// The resource name decides the static cast, so a class that returns one of these two names must
// really be of that type. The full state is set before the count on both kinds. `res` must not be
// null; both callers check it first.
void StorageControl::ShowStock(BaseVarRes* res, int count, bool full) {
    const std::string tag = res->GetResName();
    if (tag == "BaseSaveAreaGroup") {
        auto* group = static_cast<BaseSaveAreaGroup*>(res);
        group->SetFullState(full);
        group->OnWoodCountChange(count);
    } else if (tag == "BaseSaveArea") {
        auto* pile = static_cast<BaseSaveArea*>(res);
        pile->isFull(full);
        pile->OnWoodCountChange(count);
    }
}

void StorageControl::InitSaveArea() {
    auto* save = SaveInfoManager::I();
    GamePresenter* presenter = GetGamePresenter();
    if (!save || !presenter || !save->StorageInfo_Save()) return;
    for (auto& [areaID, info] : *save->StorageInfo_Save()) {
        BaseVarRes* res = presenter->GetMapObject(info.areaID);
        // A saved storage without a map object is logged and passed over, so the remaining ones
        // still get their stock.
        if (!res) {
            Brenlow::NativeBridge::NativeBridgeManager::SendLogException(StringFormat::Format(
                "InitSaveArea detailInfo.areaID {0} is no found!  map level {1}", std::string(info.areaID),
                Brenlow::UI::PlayerHelper::GetProgressionLevel()));
            continue;
        }
        if (info.props.empty()) continue;
        // Only the first prop is shown. With num 30 and max 30 the pile is marked full; with num
        // 29 it is not.
        const Brenlow::UI::StorageProp& stock = info.props.front();
        ShowStock(res, stock.num, stock.num == stock.max);
    }
}

void StorageControl::OnStorageStateChange(const StorageAnimContext& context) {
    auto* save = SaveInfoManager::I();
    auto* storages = save ? save->StorageInfo_Save() : nullptr;
    const Brenlow::UI::StorageDetailInfo* info = storages ? storages->TryGet(context.areaID) : nullptr;
    if (!info) {
        Debuger::LogError("StorageControl: a storage change names " + context.areaID +
                          ", which has no saved storage; not shown");
        return;
    }
    // Without a saved prop there is no capacity to compare with, so the pile keeps what it shows.
    if (info->props.empty()) return;
    GamePresenter* presenter = GetGamePresenter();
    BaseVarRes* res = presenter ? presenter->GetMapObject(context.areaID) : nullptr;
    if (!res) {
        Debuger::LogError("StorageControl: the storage " + context.areaID + " is not on the map; not shown");
        return;
    }
    // The total is taken from the event and not from the saved num; the save gives only the
    // maximum.
    ShowStock(res, context.totalNum, context.totalNum == info->props.front().max);
}

}  // namespace Brenlow::Game
