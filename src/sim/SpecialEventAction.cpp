/*
 * Settles a special event once the player takes or declines it. Take runs in a fixed order: pay by
 * diamonds or count the video, report, give the reward of the event's type, then remove the event
 * as complete. QuerySkip and Take read the price from the same config row, so the price shown is
 * the price paid. Decline only removes the event.
 */
#include "sim/SpecialEventAction.h"

#include <charconv>
#include <string_view>

#include "config/EventConfig.h"
#include "core/Debuger.h"
#include "events/AreaEvent.h"
#include "platform/ADDefine.h"
#include "platform/AdjustHelper.h"
#include "platform/DKHelper.h"
#include "save/SaveInfoManager.h"
#include "sim/EventHelper.h"
#include "sim/ForestProduction.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/RuleDelays.h"

namespace Brenlow::UI {

using NativeBridge::AdjustHelper;
using NativeBridge::DKHelper;

namespace {

// What differs by the kind of event.
struct Kind {
    const char* adID;
    const char* adjust;  // sent after a video
    const char* resUse;  // the target of the diamond report
};

// Null for a type without a video and report keys, so callers must test it. The entries are
// static, and the returned pointer stays valid.
const Kind* KindOf(UIEventType type) {
    static const Kind sponsor{NativeBridge::ADDefine::ADID_EVENT_SHARK, AdjustHelper::Video_Event_shark,
                              DKHelper::R_Key_shark};
    static const Kind buyer{NativeBridge::ADDefine::ADID_EVENT_PIG, AdjustHelper::Video_Event_pig,
                            DKHelper::R_Key_pig};
    static const Kind growth{NativeBridge::ADDefine::ADID_INSTANTGROW, AdjustHelper::Video_Event_instantgrow,
                             DKHelper::R_Key_instantgrow};
    switch (type) {
        case UIEventType::richsponsor:
            return &sponsor;
        case UIEventType::bossbuyall:
            return &buyer;
        case UIEventType::instantgrow:
            return &growth;
        default:
            return nullptr;
    }
}

// The row's third value, the diamond price: "0" without a row or with the value empty.
std::string PriceText(const EventConfig* row) {
    // The size is tested before the third value is read, so a short row counts as having no price.
    const std::string price = row && row->eventInfos.size() > 2 ? row->eventInfos[2] : std::string();
    return price.empty() ? "0" : price;
}

int IntOrZero(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an int: "50" gives 50, while "50x", an empty text
    // and "99999999999" give 0. This value goes only into the report; the payment uses the price
    // text itself.
    return text.empty() || ec != std::errc() || at != end ? 0 : value;
}

}  // namespace

const char* SpecialEventAction::VideoID(UIEventType type) {
    const Kind* kind = KindOf(type);
    return kind ? kind->adID : "";
}

ActionQuote SpecialEventAction::QuerySkip(const EventConfig* row) {
    const std::string price = PriceText(row);
    ActionQuote quote{PropsHelper::PROPID_DIAMOND, BigNum(price), ActionRefusal::None};
    if (!PropsHelper::CheckPrice(PropsHelper::PROPID_DIAMOND, price))
        quote.refusal = ActionRefusal::ShortOfDiamonds;
    return quote;
}

SpecialEventAction::Taken SpecialEventAction::Take(const std::string& id, const EventConfig* row,
                                                   UIEventType type, const BigNum& coins, bool byVideo) {
    const std::string price = PriceText(row);
    if (!byVideo) {
        // Refuses before anything has changed, so the event stays and can be taken later. A take
        // by video skips both the check and the payment.
        if (!QuerySkip(row).CanDo()) return {};
        PropsHelper::PayPrice(PropsHelper::PROPID_DIAMOND, price);
    }
    const Kind* kind = KindOf(type);
    // Counted even for a type without an entry, whereas the reports below need one.
    if (byVideo) PlayerHelper::AddVideoCount(kind ? kind->adID : "");
    if (kind) {
        if (byVideo)
            AdjustHelper::SendReport(kind->adjust);
        else
            DKHelper::SendResUseReport(DKHelper::R_ID_diamond, kind->resUse, IntOrZero(price), "");
    }
    Taken taken{true, false};
    switch (type) {
        case UIEventType::richsponsor:
            PropsHelper::AddGoldNum(coins);
            break;
        case UIEventType::bossbuyall:
            // The coins were worked out by the caller, so emptying the storages first doesn't
            // alter the amount paid out.
            if (const auto* storages = SaveInfoManager::I()->AreasOfRegion(UIRegionType::ProductStorage_1))
                for (const std::string& areaID : *storages) PropsHelper::ClearStorageResNum(areaID, true);
            PropsHelper::AddGoldNum(coins);
            break;
        case UIEventType::instantgrow: {
            std::string areaID, treeKey;
            // Without a tree to focus on, growthDue stays false and no growth is scheduled; the
            // event is still removed below.
            if (!EventHelper::GetInstantGrowFocus(areaID, treeKey)) break;  // logged: nothing to grow
            AreaEvent::FocusTrigger(areaID, treeKey);
            taken.growthDue = true;
            // The event is normally gone by the time this runs, so the callback captures nothing
            // and GrowAllNow goes by the forest as it is then.
            RuleDelays::After(GrowDelaySeconds, [] {
                const int grown = ForestProduction::GrowAllNow();
                Debuger::LogFormat(1, "事件 直升机施肥: {0} 棵树长成", grown);
            });
            break;
        }
        default:
            break;
    }
    // Shared by all types, and placed last so that the reward has been given before the event
    // disappears.
    EventHelper::RemoveEvent(id, UIEventState::Complete);
    return taken;
}

// Costs nothing and gives nothing; the Cancel state sets it apart from a completed event.
void SpecialEventAction::Decline(const std::string& id) {
    EventHelper::RemoveEvent(id, UIEventState::Cancel);
}

}  // namespace Brenlow::UI
