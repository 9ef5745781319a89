#pragma once

#include <memory>

#include "core/Singleton.h"
#include "save/SettingInfo.h"

namespace Brenlow::UI {

struct UIContextData;

// The saved state. Only what the game manager calls so far; the save system completes it.
class SaveInfoManager : public Singleton<SaveInfoManager> {
public:
    void Initialize(const UIContextData& data);
    bool InitializeOver() const { return iniOver; }
    void SaveAll() {}
    void ChangeLanguaue(int language);
    SettingInfo* SettingInfo_Save() { return settingInfo.get(); }

private:
    bool iniOver = false;
    std::unique_ptr<SettingInfo> settingInfo;
};

}  // namespace Brenlow::UI
