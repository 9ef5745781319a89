#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/BigNum.h"
#include "core/DateTime.h"
#include "save/UIRegionType.h"

namespace Engine {
class Sprite;
}

namespace Brenlow::UI {

struct ProgressionConfig;
struct StorageDetailInfo;

// The one place where currencies and counted props are read and changed. Amounts live in the preference
// store under "PropFlagHead" + id: gold and diamonds as the JSON text of a BigNum, every other prop as an
// integer. Goods held in storage areas live in the saved storage records. Every change of gold, diamonds
// and fame is published as a PropChangeEvent.
//
//   if (PropsHelper::CheckPrice(row.priceType, row.priceValue)) PropsHelper::PayPrice(row.priceType,
//   row.priceValue); PropsHelper::AddGoldNum(BigNum("2500")); PropsHelper::ChangeStorageResNum("s2002", -4,
//   true, PropsHelper::PROPID_LOG);
struct PropsHelper {
    static constexpr int PROPID_GOLD = 100001;
    static constexpr int PROPID_DIAMOND = 100002;
    static constexpr int PROPID_FAME = 100003;
    static constexpr int PROPID_MANAGER_TICKET = 100004;
    static constexpr int PROPID_IRON_MINE = 100005;
    static constexpr int PROPID_COPPER_MINE = 100006;
    static constexpr int PROPID_LOG = 101001;
    static constexpr int PROPID_PEELEDLOG = 101002;
    static constexpr int PROPID_WOOD_PLANK = 101003;
    static constexpr int PROPID_WOOD_STRIP = 101004;
    static constexpr int PROPID_WOOD = 200002;

    static constexpr const char* PROP_FLAG_HEAD = "PropFlagHead";
    static constexpr int MAX_LOG = 100000000;
    static constexpr int Max_Wood = 100000000;

    // Global managers and their keys ("Manager_SaveKey" + id: 1 bought, 2 hired for a while).
    static constexpr int MID_OffLine = 81111111;
    static constexpr int MID_AutoOrder = 81111112;
    static constexpr const char* Manager_SaveKey = "Manager_SaveKey";
    static constexpr const char* TempManager_SaveKey = "TempManager_SaveKey";
    static constexpr const char* TempManagerCoolDownn_SaveKey = "TempManagerCoolDownn_SaveKey";

    // ---- Integer props ----
    // The stored amount, but never less than defaultValue.
    static int GetProp(int propId, int defaultValue);
    // Forced: stores max(quantity, 0); otherwise the current amount plus quantity, negative sums included.
    // Returns the stored value. Publishes nothing.
    static int ChangeProp(int propId, int quantity, bool force);
    static int GetFame();
    static int AddFame(int num, bool force);
    static int RemoveFame(int num);
    // Logs and wood: never above 100000000, never below 0.
    static int GetLogNum();
    static int AddLogNum(int num);
    static int MinusLogNum(int num);
    static int GetWoodNum();
    static int AddWoodNum(int num);
    static int MinusWoodNum(int num);

    // ---- Gold and diamonds ----
    // Zero when nothing is stored. A stored text that does not read as an amount is logged and reads as
    // zero; the operations that change it are then abandoned, so the text is kept for repair.
    static BigNum GetProp_BigNum(int propId);
    static void SetProp_BigNum(int propId, const BigNum& bigNum, bool force);
    // A quantity with a negative mantissa counts as zero; forced, it replaces the amount.
    static BigNum AddProp(int propId, const BigNum& quantity, bool force);
    // Never below zero.
    static BigNum RemoveProp(int propId, const BigNum& quantity);
    static BigNum GetGoldNum() { return GetProp_BigNum(PROPID_GOLD); }
    static BigNum GetDiamondNum() { return GetProp_BigNum(PROPID_DIAMOND); }
    // Also counted into the lifetime totals "Add_Coin_SaveKey" and "Add_Diamond_SaveKey".
    static BigNum AddGoldNum(const BigNum& num);
    static BigNum AddDiamondNum(const BigNum& num, bool force);
    static BigNum RemoveGoldNum(const BigNum& num);
    static BigNum RemoveDiamondNum(const BigNum& num);

    // ---- Prices and rewards as (prop id, value text) ----
    // Tickets, gold, diamonds and fame are compared; any other prop is affordable (the configuration check
    // refuses a price in one). A value text that is not a number is logged and not affordable.
    static bool CheckPrice(int propID, const std::string& propValue);
    // Pays without checking; callers check first. Props other than tickets, gold, diamonds and fame cost
    // nothing.
    static void PayPrice(int propID, const std::string& propValue);
    // Gold, diamonds, fame and tickets; any other prop is not given here.
    static void AddProp(int propID, const std::string& propValue);

    // ---- Goods in storage areas ----
    // Capacity of a new storage record of that region; `id` is its product id, or the cutting machine id
    // of a machine's output pile.
    static int GetStorageMaxNum(const ProgressionConfig& config, UIRegionType type, int id);
    // propID below 1: the first item's amount; otherwise that item's, 0 when the area holds none.
    static int GetStorageResNum(const std::string& areaID, int propID);
    // Adds num (negative to take), kept within 0 and the item's capacity, rewrites the storage file and
    // publishes the storage request. With one item that item changes whatever propID says. False, with an
    // error log, for an area without a storage record.
    static bool ChangeStorageResNum(const std::string& areaID, int num, bool showAnim, int propID);
    static void ClearStorageResNum(const std::string& areaID, bool showAnim);
    // Every item at or above its capacity (a record without items is full). propsID is not consulted.
    static bool IsStorageFull(const StorageDetailInfo& info, int propsID);
    // Planks or strips over the product storages.
    static int GetPlankNum();
    static int GetStripNum();

    // ---- Economy and dialogs ----
    // Gold per minute of every working hut and machine, times global value 13.
    static BigNum GetRevenuePerMinute();
    // Diamonds asked for a gold shortfall: one diamond per half a minute of revenue, at least 1, at most
    // global value 14.
    static BigNum GetDiamondForPriceSpread(const BigNum& tarNum);
    // The pay-with-diamonds dialog, asking `diamond` for the gold short of a price; confirming runs
    // confirmAction, which pays (LevelUpAction's top-up charges both currencies). With too few diamonds it
    // offers the shop instead.
    static void ShowUseDiamondWindow(const BigNum& diamond, std::function<void()> confirmAction);
    // Icon names of the four currencies: large for type 2, small otherwise; null for any other prop.
    static const char* GetPropsSpriteName(int id, int type);
    static std::shared_ptr<Engine::Sprite> GetPropsSprite(int id, int type);

    // ---- Global managers (81111111 offline, 81111112 auto orders) ----
    static bool HasGlobalManager(int managerID);
    static bool IsTempGlobalManager(int managerID);
    // Bought (flag 1) or hired for an hour (flag 2, with its end and the day's cool-down).
    static void AddGlobalManager(int managerID, bool isTemp);
    static void SetTempGlobalManagerEndTime(int managerID, int lastSecond, const DateTime& now);
    static void SetTempGlobalManagerCoolDownTime(int managerID, int lastSecond, const DateTime& now);
    // The stored time; the current server time when none is stored.
    static DateTime GetTempGlobalmanagerEndTime(int managerID);
    static DateTime GetTempGlobalmanagerCoolDownTime(int managerID);
    // False before the stored end; otherwise true, and a temporary hire (flag 2) ends.
    static bool IsTempGlobalManagerOverTime(int managerID);
    static bool CanGetTempGlobalManager(int managerID);
};

}  // namespace Brenlow::UI
