#pragma once

#include <string>
#include <vector>

#include "core/BigNum.h"
#include "save/NullableString.h"

namespace Brenlow::UI {

struct ManagerConfig;
struct ManagerDetailInfo;
struct ManagerGachaPoolConfig;
struct ManagerLevelConfig;
struct ManagerSkinConfig;
struct Tree;

// The bonus kinds of manager levels and skins, by the names their rows give.
enum class ManagerEffectType {
    Invaild = 0,
    cash = 1,      // percent more gold
    speed = 2,     // speed bonus for the scene (applied / 100)
    worker = 3,    // extra workers or porters
    capacity = 4,  // extra load per porter trip
    machine = 5,   // machine skin id
    outfit = 6,    // outfit of the machine's workers
};

inline std::string ToString(ManagerEffectType type) {
    switch (type) {
        case ManagerEffectType::Invaild:
            return "Invaild";
        case ManagerEffectType::cash:
            return "cash";
        case ManagerEffectType::speed:
            return "speed";
        case ManagerEffectType::worker:
            return "worker";
        case ManagerEffectType::capacity:
            return "capacity";
        case ManagerEffectType::machine:
            return "machine";
        case ManagerEffectType::outfit:
            return "outfit";
    }
    return std::to_string(static_cast<int>(type));
}

// Managers: who is owned, their fragments ("cards") and the manager tickets, hiring and levels, the
// bonuses written onto the served area's record (with extra workers or porters), skins and outfits, and
// the manager gacha. Owned managers are the saved list ManagerInfo_Save; every change rewrites the manager
// file at once, and an area whose bonuses change has its file rewritten too.
//
//   ManagerHelper::ChangeManagerFragment(510001, 5);   // hires once the level-1 cards are held
//   ManagerHelper::LvUpManager(510001, 1);
//   ManagerHelper::ChangeManagerSkin(510001, 520001);
struct ManagerHelper {
    // ---- Queries ----
    static ManagerDetailInfo* GetManager(int id);
    static bool HasManager(int id);
    // Whether some owned manager serves the area.
    static bool HasManager(const std::string& areaID);
    // The same, with the first such manager in `info` (null when none).
    static bool HasManager(const std::string& areaID, ManagerDetailInfo*& info);
    static const ManagerConfig* GetManagerConfig(int id);
    static const ManagerSkinConfig* GetManagerSkinConfig(int skinID);
    // The row of that level (clamped to 1 .. the last row's level) and area sub id, or null.
    static const ManagerLevelConfig* GetManagerLevelConfig(const ManagerConfig& config, int level,
                                                           int areaSubId);
    // The area sub id of a manager's level rows: the porter kind of its area when the rows differ by it.
    static int GetAreaSubID(const ManagerConfig& config);
    // One bonus kind of an owned manager: its level's and its worn skin's, added up; 0 when not owned.
    static int GetManagerAddition(int id, ManagerEffectType tarType);
    // 1 + the first cash bonus of the level and of the worn skin, in hundredths; 1 without a manager.
    static float GetManagerCashEffect(const std::string& areaID);
    // The outfit worn in the area: the first `outfit` bonus of the skin worn by the first owned manager
    // serving it; null when there is no such manager, skin or bonus.
    static NullableString GetManagerOutfitSkin(const std::string& areaID);
    // Fragments held of a manager: the prop count of its id, read as at least 0.
    static int GetManagerFragment(int id);
    // Manager tickets held: the prop count of 100004, read as at least 0.
    static int GetManagerTicketNum();
    // The hall's diamond price of a hire (global value 29).
    static BigNum GetManagerUnlockPrice();
    // A tree no worker has taken, drawn from the first forests that hold four or more; null (logged) when
    // no forest has one.
    static Tree* GetFreeTree();

    // ---- Changes ----
    // Adds num tickets, or with force sets the count to max(num, 0); publishes the ticket change.
    static int ChangeManagerTicketNum(int num, bool force);
    // Adds fragments (negative to pay); a gain that completes the level-1 cards of a manager not owned
    // hires it, paying those cards.
    static void ChangeManagerFragment(int id, int num);
    // Hires at level 1 and applies the bonuses; true when hired. A manager already owned, or one without a
    // row, is refused with an error log, so a caller pays only once it holds.
    static bool AddManager(int id, bool UseDiamond);
    // Hires the manager bound to the area; false when there is none or it is owned.
    static bool UnlockAreaManager(const std::string& areaID);
    static void LvUpManager(int id, int levelup);
    // Recomputes the bonuses of an owned manager and writes them onto its area's record.
    static void ChangeAreaManagerAddition(int managerID);
    static void AddManagerSkin(int id, int skinID);
    // Puts on a bought skin, or takes the worn one off with 0.
    static void ChangeManagerSkin(int id, int skinID);
    static void ChangeAreaSkin(const std::string& areaID, int skinID);
    static void ChangeManagerOutfitSkin(const std::string& areaID, const std::string& subSkinID);

    // ---- Gacha ----
    // One draw of the box: items in two weighted stages, tickets and fragments applied, the draw counted
    // and the gacha window asked for. False (logged, nothing changed) for a box without outcomes: a
    // caller that sells the box takes the price only on true.
    static bool GetManagerGacha(int gachaID);
    // Drops, in place, the manager cards whose manager serves an area that is not on the current map.
    static void RemoveUnShowManager(std::vector<const ManagerGachaPoolConfig*>& tarList);
};

}  // namespace Brenlow::UI
