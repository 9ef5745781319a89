/*
 * Numbers the kinds of saved record and maps a kind to two strings: the name that forms its file
 * name and the name of its set. The enum value itself is the index into both name tables, so the
 * numbering, the table rows and the count have to change together. Both lookups test the range
 * first and fall back to an empty string, so a number cast from outside never indexes past a
 * table.
 */
#pragma once

namespace Brenlow::UI {

// The kinds of saved record, each with its own file. `Invaild` has no file and no set.
enum class SaveInfoType {
    // Zero fails IsKind, so both name lookups give "" for it.
    Invaild = 0,
    Area = 1,
    Harveset = 2,
    Planter = 3,
    Forest = 4,
    Peeling = 5,
    Machine = 6,
    Setting = 7,
    MakingOrder = 8,
    WaitingOrder = 9,
    CompleteOrder = 10,
    Porter = 11,
    Cutting = 12,
    Storage = 13,
    Reception = 14,
    Task = 15,
    // The names differ by table here: the file part is "EventInfo", the set name
    // "EventDetailInfo_Save".
    SpecialEvent = 16,
    AutoOrder = 17,
    Manager = 18,
    Manual = 19,
    MineralCave = 20,
    Train = 21,
};

struct SaveInfoKinds {
    // The highest kind value as well as the number of kinds. SaveInfoManager sizes its per-kind
    // flags as Count + 1, so a kind's value indexes them directly and slot 0 belongs to no kind.
    static constexpr int Count = 21;
    // Accepts 1 to 21 inclusive; 0, negative values and 22 fail.
    static bool IsKind(SaveInfoType type) {
        return static_cast<int>(type) >= 1 && static_cast<int>(type) <= Count;
    }
    // The kind's file name after "saved" ("AreaInfo" for Area); "" outside 1 to 21.
    static const char* FileName(SaveInfoType type);
    // The name of the set that holds the kind ("AreaInfo_Save"); "" outside 1 to 21.
    static const char* SetName(SaveInfoType type);
};

inline const char* SaveInfoKinds::FileName(SaveInfoType type) {
    // Rows follow the enum order, with "" holding place 0: Cutting is 12 and row 12 is
    // "CuttingInfo". These strings are part of the names on disk, so after changing one an
    // existing file is no longer found and its kind starts fresh.
    static constexpr const char* kNames[] = {"",
                                             "AreaInfo",
                                             "HarvestInfo",
                                             "PlanterInfo",
                                             "ForestInfo",
                                             "PeelingInfo",
                                             "MachineInfo",
                                             "SettingInfo",
                                             "MakingOrderInfo",
                                             "WaitingOrderInfo",
                                             "CompleteOrderInfo",
                                             "PorterInfo",
                                             "CuttingInfo",
                                             "StorageInfo",
                                             "ReceptionInfo",
                                             "TaskInfo",
                                             "EventInfo",
                                             "AutoOrder",
                                             "Manager",
                                             "Manual",
                                             "MineralCave",
                                             "Train"};
    // The range test has to come before the index, as the array has just 22 rows, 0 to 21.
    return IsKind(type) ? kNames[static_cast<int>(type)] : "";
}

inline const char* SaveInfoKinds::SetName(SaveInfoType type) {
    // Same row order as the file names, so a new kind needs a row in both tables.
    static constexpr const char* kNames[] = {"",
                                             "AreaInfo_Save",
                                             "HarvestInfo_Save",
                                             "PlanterInfo_Save",
                                             "ForestInfo_Save",
                                             "PeelingInfo_Save",
                                             "MachineInfo_Save",
                                             "SettingInfo_Save",
                                             "MakingOrderInfo_Save",
                                             "WaitingOrderInfo_Save",
                                             "CompleteOrderInfo_Save",
                                             "PorterInfo_Save",
                                             "CuttingInfo_Save",
                                             "StorageInfo_Save",
                                             "ReceptionInfo_Save",
                                             "TaskInfo_Save",
                                             "EventDetailInfo_Save",
                                             "AutoOrderInfo_Save",
                                             "ManagerInfo_Save",
                                             "ManualDetailInfo_Save",
                                             "MineralCaveInfo_Save",
                                             "TrainDetailInfo_Save"};
    return IsKind(type) ? kNames[static_cast<int>(type)] : "";
}

}  // namespace Brenlow::UI
