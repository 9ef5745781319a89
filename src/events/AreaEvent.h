#pragma once

#include <cstdint>
#include <string>

enum class CommonEventType {
    None = 0,
    Building = 1,
    Unlock = 2,
    LvUp = 3,
    ShowGameObj = 4,
    Focus = 5,
    Extension = 6,
    LockTouch = 7,
    UnlockTouch = 8,
    ChangeSkin = 9,
    ShowUnlockTip = 10,
};

// An area changed, or the scene is asked to show something about an area. Each trigger fills the one
// reused record afresh: the fields its kind does not set are at their defaults.
struct AreaEvent {
    std::string areaID;
    int level = 0;  // for Extension, the new progression level
    int skinID = 0;
    std::string subSkinID;
    int toolID = 0;
    CommonEventType type = CommonEventType::None;
    bool changedSkin = false;
    bool changedTool = false;
    int64_t buildOverTime = 0;
    int buildTotalTime = 0;
    double speedRatio = 0;
    std::string unlockTipCur;
    std::string unlockTipTar;
    int unlockTipType = 0;
    std::string subID;

    static AreaEvent e;

    static void ExtensionTrigger(int level);
    static void LvUpTrigger(const std::string& areaID, int level, int skinID, int toolID,
                            CommonEventType type, bool changedSkin, bool changedTool, double speedRatio);
    static void LvUpTrigger(const std::string& areaID, int level);
    static void BuildTrigger(const std::string& areaID, int level, int64_t buildOverTime, int buildTotalTime,
                             int skinID);
    static void UnlockTrigger(const std::string& areaID, int level, int skinID, double speedRatio);
    static void FocusTrigger(const std::string& areaID, const std::string& subID);
    static void ShowObj(const std::string& areaID);
    static void ChangeSkin(const std::string& areaID, int skinID, const std::string& subSkinID);
    static void ShowUnlockTip(const std::string& areaID, const std::string& cur, const std::string& tar,
                              int type);
};
