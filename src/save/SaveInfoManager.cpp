#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

void SaveInfoManager::Initialize(const UIContextData&) {
    iniOver = false;
    if (!settingInfo) settingInfo = std::make_unique<SettingInfo>();
    iniOver = true;
}

void SaveInfoManager::ChangeLanguaue(int language) {
    if (settingInfo) settingInfo->language = language;
}

}  // namespace Brenlow::UI
