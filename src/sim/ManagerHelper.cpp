#include "sim/ManagerHelper.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "engine/io/PlayerPrefs.h"
#include "events/PropChangeEvent.h"
#include "save/SaveInfoManager.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

int ManagerHelper::GetManagerFragment(int id) {
    return std::max(0, Engine::PlayerPrefs::GetInt("PropFlagHead" + std::to_string(id), 0));
}

int ManagerHelper::GetManagerTicketNum() {
    return std::max(0, PropsHelper::GetProp(PropsHelper::PROPID_MANAGER_TICKET, 0));
}

int ManagerHelper::ChangeManagerTicketNum(int num, bool force) {
    const int value = PropsHelper::ChangeProp(PropsHelper::PROPID_MANAGER_TICKET, num, force);
    PropChangeEvent::Trigger(PropChangeType::ManagerTicket);
    return value;
}

NullableString ManagerHelper::GetManagerOutfitSkin(const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const ManagerInfoSet* managers = save ? save->ManagerInfo_Save() : nullptr;
    if (!managers) return nullptr;
    const ManagerDetailInfo* manager = nullptr;
    for (const ManagerDetailInfo& m : *managers)
        if (m.TarArea == areaID) {
            manager = &m;
            break;
        }
    if (!manager || manager->InUseSkinID <= 0) return nullptr;
    const ConfigManager* config = ConfigManager::I();
    if (!config) return nullptr;
    for (const ManagerSkinConfig& skin : config->ManagerSkin_Configs) {
        if (skin.id != manager->InUseSkinID) continue;
        for (const TypeValue& buff : skin.buffs)
            if (buff.type == "outfit") return NullableString(buff.value);
        return nullptr;
    }
    return nullptr;
}

}  // namespace Brenlow::UI
