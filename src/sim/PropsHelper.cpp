/*
 * Keeps the player's currencies, counted props, storage goods and global manager flags, and
 * derives prices and revenue from them. A change follows one path: read the stored value, compute
 * with limits applied, write it back, then publish an event, so a listener that reads the value
 * during the event finds the new one. Integer props are stored as preference integers, gold and
 * diamonds as preference text, and goods as saved storage records that are edited in place and
 * then written out. CheckPrice and PayPrice form a pair in which the caller must check first. A
 * global manager is a flag plus, when hired, an end time and a cool-down time, and a timer clears
 * the flag once the end has passed.
 */
#include "sim/PropsHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "config/ConfigManager.h"
#include "config/TestHelper.h"
#include "core/Debuger.h"
#include "core/LogUtil.h"
#include "core/StringFormat.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/json/Json.h"
#include "events/AnimStartEvent.h"
#include "events/PropChangeEvent.h"
#include "events/anim/StorageAnimContext.h"
#include "events/window/CommonTipWindowContextData.h"
#include "media/SpriteManager.h"
#include "platform/AdjustHelper.h"
#include "platform/DKHelper.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/IntervalTimer.h"
#include "sim/ManagerHelper.h"
#include "sim/OrderHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/WindowDoor.h"

namespace Brenlow::UI {

using Brenlow::NativeBridge::AdjustHelper;
using Brenlow::NativeBridge::DKHelper;

namespace {

// Prop 100003, for example, is stored under "PropFlagHead100003". Saved games depend on this form,
// so changing it would make existing amounts read as missing.
std::string PropKey(int id) {
    return PropsHelper::PROP_FLAG_HEAD + std::to_string(id);
}

// Sums are formed in 64 bits and pass through here before they are stored as int, so an excess
// stops at the int limit instead of wrapping round to the other sign.
int ClampToInt(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The stored amount of gold or diamonds; false (with an error log) when the stored text is not one.
bool ReadBigProp(int id, BigNum& out) {
    out = BigNum(0, 0);
    const std::string text = Engine::PlayerPrefs::GetString(PropKey(id));
    // No stored text is the normal state before the first gain, so it counts as a successful read
    // of zero and later changes may write.
    if (text.empty()) return true;
    std::string error;
    if (Engine::Json::FromText(text, out, error)) return true;
    Debuger::LogError("prop " + std::to_string(id) + ": stored amount " + text + " cannot be read (" + error +
                      "); left as it is");
    // Resets the amount again, so that a parse that failed partway leaves no partial value with
    // the caller. The false result tells callers that change the amount not to write over the
    // text.
    out = BigNum(0, 0);
    return false;
}

// A price or reward text of an integer prop.
bool ParseInt(const std::string& text, int& out) {
    // Parsed in 64 bits so that a number too large for int can still be read and then limited:
    // "3000000000" gives 2147483647. On failure out keeps the caller's value.
    int64_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // from_chars stops at the first character it cannot use, so "12a" reads 12 without an error;
    // comparing p with the end is what rejects it. Leading spaces and a plus sign are refused as
    // well.
    if (ec != std::errc() || p != end || text.empty()) {
        Debuger::LogError("prop value \"" + text + "\" is not a whole number");
        return false;
    }
    out = ClampToInt(v);
    return true;
}

// Finds the record inside the save data, so a change made through the pointer changes what the
// next storage write saves. A non-null result also proves that the save manager exists, which is
// why the callers use it afterwards without a check.
StorageDetailInfo* StorageOf(const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    StorageInfoSet* set = save ? save->StorageInfo_Save() : nullptr;
    StorageDetailInfo* info = set ? set->TryGet(areaID) : nullptr;
    if (!info) Debuger::LogError("storage " + areaID + ": no storage record");
    return info;
}

// animType is 1 for goods arriving, -1 for goods leaving and 0 for no animation. num is the signed
// change, totalNum the amount afterwards.
void PublishStorage(const std::string& areaID, int animType, int num, int propID, int totalNum) {
    auto context = std::make_shared<StorageAnimContext>();
    context->areaID = areaID;
    context->animType = animType;
    context->num = num;
    context->propID = propID;
    context->totalNum = totalNum;
    AnimStartEvent::Trigger(UIAnimType::Storage, context);
}

// Sum of the first items of the product storages holding that product.
int ProductSum(int propID) {
    SaveInfoManager* save = SaveInfoManager::I();
    if (!save || !save->StorageInfo_Save()) return 0;
    const std::vector<std::string>* areas = save->RegionToAreaDic().TryGet(UIRegionType::ProductStorage_1);
    if (!areas) return 0;
    // Added up in 64 bits, since several storages together may exceed int even though each amount
    // fits.
    int64_t sum = 0;
    for (const std::string& id : *areas) {
        const StorageDetailInfo* info = save->StorageInfo_Save()->TryGet(id);
        // An area counts by its first item alone: with planks first, its amount goes into the
        // plank sum and adds nothing to the strip sum.
        if (info && !info->props.empty() && info->props[0].id == propID) sum += info->props[0].num;
    }
    return ClampToInt(sum);
}

// A level row's gold as an amount; skipped when the row is missing.
template <class Row>
BigNum Gold(const Row* row) {
    return row ? BigNum(std::string_view(row->goldValue)) : BigNum(0, 0);
}

// A building under construction earns nothing, even one that already has a level: level 3 in state
// Build is left out of the revenue.
bool Working(const BaseDetailInfo& area) {
    return area.level >= 1 && area.state != UIBuildingState::Build;
}

}  // namespace

// ---- Integer props ----

int PropsHelper::GetProp(int propId, int defaultValue) {
    // The default is a floor and not just a fallback for a missing key: a stored 3 with default 5
    // reads as 5. With default 0, a stored negative amount reads as 0.
    return std::max(Engine::PlayerPrefs::GetInt(PropKey(propId), 0), defaultValue);
}

int PropsHelper::ChangeProp(int propId, int quantity, bool force) {
    // The current amount is read with floor 0, so an earlier negative result is not carried on:
    // after a stored -3, adding 10 gives 10, not 7.
    const int value = force ? std::max(quantity, 0) : ClampToInt(int64_t{GetProp(propId, 0)} + quantity);
    Engine::PlayerPrefs::SetInt(PropKey(propId), value);
    return value;
}

int PropsHelper::GetFame() {
    return GetProp(PROPID_FAME, 0);
}

int PropsHelper::AddFame(int num, bool force) {
    const int value = ChangeProp(PROPID_FAME, num, force);
    PropChangeEvent::Trigger(PropChangeType::Fame);
    return value;
}

int PropsHelper::RemoveFame(int num) {
    // Negated in 64 bits because the lowest int has no positive counterpart in int. The result may
    // fall below zero: removing 8 from 5 stores and returns -3, while GetFame then reads 0.
    const int value = ChangeProp(PROPID_FAME, ClampToInt(-int64_t{num}), false);
    PropChangeEvent::Trigger(PropChangeType::Fame);
    return value;
}

namespace {

int AddCapped(int propId, int num, int cap, PropChangeType kind) {
    // The sum is taken in 64 bits and cut at the cap before the cast: 99999990 plus 25 stores
    // 100000000. The cast loses nothing, as the current amount reads as at least 0 and the cap
    // itself is an int.
    const int value =
        static_cast<int>(std::min<int64_t>(int64_t{PropsHelper::GetProp(propId, 0)} + num, cap));
    Engine::PlayerPrefs::SetInt(PropKey(propId), value);
    PropChangeEvent::Trigger(kind);
    return value;
}

int MinusFloored(int propId, int num, PropChangeType kind) {
    const int current = PropsHelper::GetProp(propId, 0);
    // Compared before subtracting, so taking 5 from 3 leaves 0 and not -2. The caller gets the new
    // amount, not how much was really taken.
    const int value = num > current ? 0 : current - num;
    Engine::PlayerPrefs::SetInt(PropKey(propId), value);
    PropChangeEvent::Trigger(kind);
    return value;
}

}  // namespace

int PropsHelper::GetLogNum() {
    return GetProp(PROPID_LOG, 0);
}
int PropsHelper::AddLogNum(int num) {
    return AddCapped(PROPID_LOG, num, MAX_LOG, PropChangeType::Log);
}
int PropsHelper::MinusLogNum(int num) {
    return MinusFloored(PROPID_LOG, num, PropChangeType::Log);
}
int PropsHelper::GetWoodNum() {
    return GetProp(PROPID_WOOD, 0);
}
int PropsHelper::AddWoodNum(int num) {
    return AddCapped(PROPID_WOOD, num, Max_Wood, PropChangeType::Wood);
}
int PropsHelper::MinusWoodNum(int num) {
    return MinusFloored(PROPID_WOOD, num, PropChangeType::Wood);
}

// ---- Gold and diamonds ----

BigNum PropsHelper::GetProp_BigNum(int propId) {
    BigNum value;
    // The success flag can be ignored here, because a failed read has already set the value to
    // zero.
    ReadBigProp(propId, value);
    return value;
}

void PropsHelper::SetProp_BigNum(int propId, const BigNum& bigNum, bool /*force*/) {
    // Replaces the stored text whatever it held. The callers in AddProp and RemoveProp read first
    // and stop on unreadable text; a direct call has no such guard.
    Engine::PlayerPrefs::SetString(PropKey(propId), Engine::Json::ToText(bigNum));
}

BigNum PropsHelper::AddProp(int propId, const BigNum& quantity, bool force) {
    BigNum current;
    // Returns before the write, so unreadable text stays in the store and the caller gets zero.
    // This applies to a forced change too.
    if (!ReadBigProp(propId, current)) return current;
    const BigNum add = quantity.TempValue() < 0 ? BigNum(0, 0) : quantity;
    // Forced, the amount becomes the quantity itself: 50 forced onto 200 gives 50, unforced 250.
    const BigNum value = force ? add : current + add;
    SetProp_BigNum(propId, value, force);
    return value;
}

BigNum PropsHelper::RemoveProp(int propId, const BigNum& quantity) {
    BigNum current;
    if (!ReadBigProp(propId, current)) return current;
    const BigNum value = current - quantity;  // zero when the amount is the larger
    SetProp_BigNum(propId, value, false);
    return value;
}

namespace {
// A negative amount (never made by the game itself) adds nothing, to the totals neither.
BigNum Gain(const BigNum& num) {
    return num.TempValue() < 0 ? BigNum(0, 0) : num;
}
}  // namespace

BigNum PropsHelper::AddGoldNum(const BigNum& num) {
    const BigNum value = AddProp(PROPID_GOLD, num, false);
    PropChangeEvent::Trigger(PropChangeType::Gold, true, num);
    // The lifetime total grows with gains and is not lowered by RemoveGoldNum: earning 1000 and
    // spending 300 leaves it 1000 higher. Gain drops a negative amount here, just as AddProp does
    // for the balance.
    PlayerHelper::AddTarBigNum(PlayerHelper::Add_Coin_SaveKey, Gain(num));
    return value;
}

BigNum PropsHelper::AddDiamondNum(const BigNum& num, bool force) {
    const BigNum value = AddProp(PROPID_DIAMOND, num, force);
    PropChangeEvent::Trigger(PropChangeType::Diamond, true, num);
    // A forced change counts its full amount as gained, although the balance is replaced and not
    // increased.
    PlayerHelper::AddTarBigNum(PlayerHelper::Add_Diamond_SaveKey, Gain(num));
    return value;
}

BigNum PropsHelper::RemoveGoldNum(const BigNum& num) {
    const BigNum value = RemoveProp(PROPID_GOLD, num);
    PropChangeEvent::Trigger(PropChangeType::Gold, false, num);
    return value;
}

BigNum PropsHelper::RemoveDiamondNum(const BigNum& num) {
    const BigNum value = RemoveProp(PROPID_DIAMOND, num);
    PropChangeEvent::Trigger(PropChangeType::Diamond, false, num);
    return value;
}

// ---- Prices and rewards ----

bool PropsHelper::CheckPrice(int propID, const std::string& propValue) {
    switch (propID) {
        case PROPID_MANAGER_TICKET: {
            int need = 0;
            // ParseInt comes first and short-circuits, so text that is not a whole number makes
            // the price unaffordable and need is not compared.
            return ParseInt(propValue, need) && ManagerHelper::GetManagerTicketNum() >= need;
        }
        case PROPID_FAME: {
            int need = 0;
            return ParseInt(propValue, need) && GetFame() >= need;
        }
        case PROPID_GOLD:
        case PROPID_DIAMOND:
            // Written as "not less than", so holding exactly the price is enough.
            return !(GetProp_BigNum(propID) < BigNum(std::string_view(propValue)));
        default:
            return true;
    }
}

void PropsHelper::PayPrice(int propID, const std::string& propValue) {
    switch (propID) {
        case PROPID_MANAGER_TICKET: {
            int cost = 0;
            // Text that cannot be parsed charges nothing; ParseInt has logged it.
            if (ParseInt(propValue, cost)) ManagerHelper::ChangeManagerTicketNum(-cost, false);
            break;
        }
        case PROPID_FAME: {
            int cost = 0;
            if (ParseInt(propValue, cost)) RemoveFame(cost);
            break;
        }
        case PROPID_GOLD:
        case PROPID_DIAMOND: {
            const BigNum amount{std::string_view(propValue)};
            // Calls RemoveProp directly because one branch serves both currencies; the event below
            // then does what RemoveGoldNum and RemoveDiamondNum do for their own.
            RemoveProp(propID, amount);
            PropChangeEvent::Trigger(propID == PROPID_GOLD ? PropChangeType::Gold : PropChangeType::Diamond,
                                     false, amount);
            break;
        }
        default:
            break;
    }
}

void PropsHelper::AddProp(int propID, const std::string& propValue) {
    int n = 0;
    switch (propID) {
        case PROPID_GOLD:
            // Goes through AddGoldNum, and the diamond case through AddDiamondNum, so that rewards
            // also reach the lifetime totals and publish their event.
            AddGoldNum(BigNum(std::string_view(propValue)));
            break;
        case PROPID_DIAMOND:
            AddDiamondNum(BigNum(std::string_view(propValue)), false);
            break;
        case PROPID_FAME:
            if (!ParseInt(propValue, n)) break;
            ChangeProp(PROPID_FAME, n, false);
            PropChangeEvent::Trigger(PropChangeType::Fame);
            break;
        case PROPID_MANAGER_TICKET:
            if (ParseInt(propValue, n)) ManagerHelper::ChangeManagerTicketNum(n, false);
            break;
        default:
            break;
    }
}

// ---- Goods in storage areas ----

int PropsHelper::GetStorageMaxNum(const ProgressionConfig& config, UIRegionType type, int id) {
    // The tables may be absent; the branches that need them then give capacity 0, while those that
    // read the progression row still work.
    const ConfigManager* tables = ConfigManager::I();
    switch (type) {
        case UIRegionType::ForeastPro_1:
            return config.capLimitHarvest;
        case UIRegionType::LogStorage_1:
            return config.capLimitTrack;
        case UIRegionType::PeelingRes_1:
        case UIRegionType::PeelingPro_1:
        case UIRegionType::CuttingRes_1:
            return tables ? tables->GetGlobalInt(6) : 0;
        case UIRegionType::PeeledLog_1:
            return config.capLimitPeeling;
        case UIRegionType::CuttingPro_1: {
            if (id < 1 || !tables) return 0;
            const CuttingConfig* machine = tables->GetCuttingConfig(id);
            // The shared base capacity, global value 6, is multiplied by the machine's own factor:
            // a base of 50 and a factor of 3 give 150. An unknown machine gets 0.
            return machine ? ClampToInt(int64_t{tables->GetGlobalInt(6)} * machine->brenlowValue) : 0;
        }
        case UIRegionType::ProductStorage_1:
            if (id == PROPID_WOOD_STRIP) return config.capLimitBrenlow2;
            if (id == PROPID_WOOD_PLANK) return config.capLimitBrenlow1;
            return 0;
        default:
            return 0;
    }
}

int PropsHelper::GetStorageResNum(const std::string& areaID, int propID) {
    const StorageDetailInfo* info = StorageOf(areaID);
    if (!info) return 0;
    // Ids start at 1, so 0 or a negative id asks for the first item whatever it is. An empty
    // record is logged in this case, whereas a named item that is absent just counts as 0.
    if (propID < 1) {
        if (info->props.empty()) {
            Debuger::LogError("storage " + areaID + ": holds no item");
            return 0;
        }
        return info->props[0].num;
    }
    for (const StorageProp& p : info->props)
        if (p.id == propID) return p.num;
    return 0;
}

bool PropsHelper::ChangeStorageResNum(const std::string& areaID, int num, bool showAnim, int propID) {
    StorageDetailInfo* info = StorageOf(areaID);
    if (!info) return false;
    StorageProp* item = nullptr;
    // A record with one item has nothing to choose from, so propID is not compared. With several
    // items the id must match, otherwise no amount changes.
    if (info->props.size() == 1) {
        item = &info->props[0];
    } else {
        for (StorageProp& p : info->props)
            if (p.id == propID) {
                item = &p;
                break;
            }
    }
    int total = 0;
    int reported = propID;
    if (item) {
        // Listeners are told the id of the item that really changed, which can differ from propID
        // when the record holds one item.
        reported = item->id;
        const int64_t sum = int64_t{item->num} + num;
        // The capacity is applied first and zero last, so the result is never negative. With
        // capacity 20, 18 plus 5 stores 20, and 3 minus 4 stores 0.
        item->num = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(sum, item->max)));
        total = item->num;
    }
    // Saved before publishing. Both happen even if no item matched; the event then carries the
    // requested id and a total of 0, and the call still returns true.
    SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Storage);
    const int animType = (num == 0 || !showAnim) ? 0 : (num > 0 ? 1 : -1);
    // num is the requested change, not the applied one: 18 plus 5 at capacity 20 publishes num 5
    // with total 20. Use the total to show the amount held.
    PublishStorage(areaID, animType, num, reported, total);
    return true;
}

void PropsHelper::ClearStorageResNum(const std::string& areaID, bool showAnim) {
    StorageDetailInfo* info = StorageOf(areaID);
    if (!info) return;
    if (info->props.empty()) {
        Debuger::LogError("storage " + areaID + ": holds no item to clear");
        return;
    }
    // Clears the first item; further items in the record keep their amounts.
    StorageProp& item = info->props[0];
    const int old = item.num;
    item.num = 0;
    SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Storage);
    // The old amount is published as a negative change, so clearing 12 sends num -12 and total 0.
    // It has to be saved in old before the item is zeroed.
    PublishStorage(areaID, showAnim ? -1 : 0, -old, item.id, 0);
}

bool PropsHelper::IsStorageFull(const StorageDetailInfo& info, int /*propsID*/) {
    for (const StorageProp& p : info.props)
        if (p.num < p.max) return false;
    return true;
}

int PropsHelper::GetPlankNum() {
    return ProductSum(PROPID_WOOD_PLANK);
}
int PropsHelper::GetStripNum() {
    return ProductSum(PROPID_WOOD_STRIP);
}

// ---- Economy and dialogs ----

BigNum PropsHelper::GetRevenuePerMinute() {
    SaveInfoManager* save = SaveInfoManager::I();
    const ConfigManager* config = ConfigManager::I();
    // Kept apart by kind (harvest huts, planter huts, peeling, cutting) because the log line below
    // lists them separately. Without save data or tables they stay zero.
    BigNum h(0, 0), p(0, 0), e(0, 0), c(0, 0);
    if (save && config) {
        if (HarvestInfoSet* huts = save->HarvestInfo_Save())
            for (const auto& [id, hut] : *huts)
                if (Working(hut)) h = h + Gold(config->GetHarvestConfig(hut.level));
        if (PlanterInfoSet* huts = save->PlanterInfo_Save())
            for (const auto& [id, hut] : *huts)
                if (Working(hut)) p = p + Gold(config->GetPlanterConfig(hut.level));
        if (PeelingInfoSet* machines = save->PeelingInfo_Save())
            for (const auto& [id, machine] : *machines) {
                if (!Working(machine)) continue;
                // The row is tested here, not left to Gold, because peelSpeed is read from it as
                // well. The gold is scaled by 60 over the speed value, so a value of 12 with 30
                // gold gives 150 a minute, and a larger value earns less. Huts count their gold as
                // it stands.
                if (const PeelingConfig* row = config->GetPeelingConfig(machine.level))
                    e = e + Gold(row) * (60.0 / row->peelSpeed);
            }
        if (CuttingInfoSet* machines = save->CuttingInfo_Save())
            for (const auto& [id, machine] : *machines) {
                if (!Working(machine)) continue;
                // Cutting rows are looked up by machine id and level together, where the other
                // kinds need just the level.
                if (const CuttingLevelConfig* row = config->GetCuttingLevelConfig(machine.ID, machine.level))
                    c = c + Gold(row) * (60.0 / row->cutSpeed);
            }
    }
    // Global value 13 scales the whole sum; without tables the factor is 1 and changes nothing.
    const float factor = config ? config->GetGlobalFloat(13, 1.0f) : 1.0f;
    const BigNum result = (h + p + e + c) * factor;
    Debuger::LogFormat(1, "收益 每分钟总体收益:{0} 总系数:{1} 伐木工:{2} 种植工:{3} 剥皮机:{4} 切割机:{5}",
                       result, factor, h, p, e, c);
    return result;
}

BigNum PropsHelper::GetDiamondForPriceSpread(const BigNum& tarNum) {
    // One diamond stands for half a minute's revenue. At 1000 gold a minute it is worth 500, so a
    // shortfall of 1800 gives 3.6 and asks for 3 diamonds.
    const BigNum perDiamond = GetRevenuePerMinute() / 2.0f;
    const float q = tarNum / perDiamond;
    const ConfigManager* config = ConfigManager::I();
    const int cap = config ? config->GetGlobalInt(14) : 1;
    int n = 1;
    // NaN fails every ordered comparison, so it is caught first; the cap is tested before the cast
    // because converting a float outside the int range is undefined. Only a value between 1 and
    // the cap reaches floor.
    if (std::isnan(q) || q < 1.0f)
        n = 1;
    else if (q > static_cast<float>(cap))
        n = cap;
    else
        n = static_cast<int>(std::floor(q));
    const BigNum result = BigNum(1) * n;
    Debuger::LogFormat(1, "收益 补差价所需钻石数量:{0} 目标价格:{1} 每钻石可换金币:{2}", result, tarNum,
                       perDiamond);
    return result;
}

void PropsHelper::ShowUseDiamondWindow(const BigNum& diamond, std::function<void()> confirmAction) {
    IWindowDoor& door = WindowDoor::I();
    auto tip = std::make_shared<CommonTipWindowContextData>();
    // Strictly greater, so a player holding exactly the amount asked can still pay.
    if (diamond > GetDiamondNum()) {
        tip->commonTipStyle = CommonTipStyle::Default;
        tip->title = door.GetText("GE_title_needgem");
        tip->content = door.GetText("GE_text_insufficient_gem");
        tip->buttonText = door.GetText("GE_name_buy");
        // The shop branch drops the caller's confirmAction: buying diamonds does not resume the
        // payment, and the player has to start it again. The lambda captures nothing and fetches
        // the door when it runs.
        tip->confirmAction = [] { WindowDoor::I().OpenWindow(WindowID::WindowID_Shop, nullptr); };
    } else {
        tip->commonTipStyle = CommonTipStyle::Diamond;
        tip->title = door.GetText("GE_title_needcash");
        tip->content = StringFormat::Format(door.GetText("GE_text_needcoin"), diamond.ToString());
        tip->buttonText = diamond.ToString();
        // Nothing is charged here. The payment is entirely up to confirmAction, which runs when
        // the player confirms.
        tip->confirmAction = std::move(confirmAction);
    }
    door.OpenWindow(WindowID::WindowID_CommonTip, std::move(tip));
}

const char* PropsHelper::GetPropsSpriteName(int id, int type) {
    // Any type other than 2 gives the small icon.
    const bool large = type == 2;
    switch (id) {
        case PROPID_GOLD:
            return large ? "ic_coins_l" : "ic_coins_s";
        case PROPID_DIAMOND:
            return large ? "ic_diamonds_l" : "ic_diamonds_s";
        case PROPID_FAME:
            return large ? "ic_star_zhimingdu" : "ic_star_zhimingdu_s";
        case PROPID_MANAGER_TICKET:
            return large ? "ic_juan_1" : "ic_juan_2";
        default:
            return nullptr;
    }
}

std::shared_ptr<Engine::Sprite> PropsHelper::GetPropsSprite(int id, int type) {
    const char* name = GetPropsSpriteName(id, type);
    // A prop without an icon name is logged, while a missing sprite manager gives null silently,
    // so callers must handle null either way.
    if (!name) {
        Debuger::LogError("GetPropsSprite: prop " + std::to_string(id) + " has no icon");
        return nullptr;
    }
    SpriteManager* sprites = SpriteManager::I();
    return sprites ? sprites->GetPropsSprite(name) : nullptr;
}

// ---- Global managers ----

namespace {

std::string ManagerKey(int managerID) {
    return PropsHelper::Manager_SaveKey + std::to_string(managerID);
}

void StoreTime(const char* stem, int managerID, int lastSecond, const DateTime& now) {
    // Stored as a point in time and not as seconds left, so the wait goes on while the game is
    // closed.
    const DateTime end = now.AddSeconds(lastSecond);
    TimeUtility::SaveDatetime(stem + std::to_string(managerID), end);
    Debuger::Log(
        StringFormat::Format("临时 now:{0}  endTime:{1} lastSecond:{2}", TimeUtility::DateTimeToString(now),
                             TimeUtility::DateTimeToString(end), lastSecond),
        1);
}

DateTime StoredTime(const char* stem, int managerID) {
    const std::string key = stem + std::to_string(managerID);
    // With nothing stored, the time counts as now, so a first hire does not have to wait for a
    // cool-down.
    if (Engine::PlayerPrefs::GetString(key).empty()) return TimeUtility::GetCurrentServerTime();
    return TimeUtility::LoadDatetime(key);
}

}  // namespace

bool PropsHelper::HasGlobalManager(int managerID) {
    // Any non-zero flag counts, so a hired manager works like a bought one until its flag is
    // cleared.
    return Engine::PlayerPrefs::GetInt(ManagerKey(managerID)) != 0;
}

bool PropsHelper::IsTempGlobalManager(int managerID) {
    return Engine::PlayerPrefs::GetInt(ManagerKey(managerID)) == 2;
}

void PropsHelper::AddGlobalManager(int managerID, bool isTemp) {
    // Buying during a hire changes the flag from 2 to 1. The old end time stays stored but no
    // longer matters, because expiry clears flag 2 alone.
    Engine::PlayerPrefs::SetInt(ManagerKey(managerID), isTemp ? 2 : 1);
    if (managerID == MID_AutoOrder) {
        // The purchase is reported here, once, whichever window sold it; the hour's rental is a video's,
        // which spends nothing and buys nothing.
        if (!isTemp) {
            const ConfigManager* config = ConfigManager::I();
            DKHelper::SendResUseReport(DKHelper::R_ID_diamond, DKHelper::R_Key_manager,
                                       config ? config->GetGlobalInt(21) : 0, "");
            AdjustHelper::SendReport(AdjustHelper::Video_manager_autoorder);
        }
        OrderHelper::CheckAutoOrderCreate();
    }
    if (isTemp) {
        // Read once and used for both times, so they are measured from the same moment. Normally
        // the hire ends after 3600 seconds and the next is possible after 86400, which leaves
        // 82800 seconds (23 hours) between them.
        const DateTime now = TimeUtility::GetCurrentServerTime();
        // The short test durations need both the debug flag and the test switch.
        const bool test = LogUtil::_isDebug && TestHelper::UseTestTempAutoOrder;
        SetTempGlobalManagerEndTime(managerID, test ? TestHelper::TestTempAutoOrderOverTime : 3600, now);
        SetTempGlobalManagerCoolDownTime(managerID, test ? TestHelper::TestTempAutoOrderCoolDown : 86400,
                                         now);
    }
}

void PropsHelper::SetTempGlobalManagerEndTime(int managerID, int lastSecond, const DateTime& now) {
    StoreTime(TempManager_SaveKey, managerID, lastSecond, now);
}

void PropsHelper::SetTempGlobalManagerCoolDownTime(int managerID, int lastSecond, const DateTime& now) {
    StoreTime(TempManagerCoolDownn_SaveKey, managerID, lastSecond, now);
}

DateTime PropsHelper::GetTempGlobalmanagerEndTime(int managerID) {
    return StoredTime(TempManager_SaveKey, managerID);
}

DateTime PropsHelper::GetTempGlobalmanagerCoolDownTime(int managerID) {
    return StoredTime(TempManagerCoolDownn_SaveKey, managerID);
}

// ---- Timers ----

namespace {

using Beat = IntervalTimer::Beat;

// Every plain second while the temporary auto-order manager is hired: whether its time is up.
const IntervalTimer kTempAutoOrderManager(
    {Beat::Second, 4, 2}, "PropsHelper.IsTempGlobalManagerOverTime",
    [] { PropsHelper::IsTempGlobalManagerOverTime(PropsHelper::MID_AutoOrder); },
    [] { return PropsHelper::IsTempGlobalManager(PropsHelper::MID_AutoOrder); });

}  // namespace

bool PropsHelper::IsTempGlobalManagerOverTime(int managerID) {
    // The end itself already counts as over: a hire ending at 12:00:00 is finished at 12:00:00.
    if (TimeUtility::GetCurrentServerTime() < GetTempGlobalmanagerEndTime(managerID)) return false;
    // Checks for flag 2 so that a bought manager, flag 1, is not taken away by an old end time.
    // The result is true either way, so it says that the time has passed, not that a hire was just
    // ended.
    if (IsTempGlobalManager(managerID)) Engine::PlayerPrefs::SetInt(ManagerKey(managerID), 0);
    return true;
}

bool PropsHelper::CanGetTempGlobalManager(int managerID) {
    // Available from the very second the cool-down ends. This looks at the time alone and does not
    // ask whether the manager is already owned.
    return !(TimeUtility::GetCurrentServerTime() < GetTempGlobalmanagerCoolDownTime(managerID));
}

}  // namespace Brenlow::UI
