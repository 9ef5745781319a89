#include "ui/production/MachineSelectItem.h"

#include <map>

#include "config/ConfigManager.h"
#include "config/MachineConfig.h"
#include "core/BigNum.h"
#include "core/SpriteManager.h"
#include "core/StringFormat.h"
#include "core/TimeUtility.h"
#include "game/GameManager.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "platform/AdjustHelper.h"
#include "save/SaveInfoManager.h"
#include "sim/PropsHelper.h"
#include "ui/production/UIMachineSelectWindow.h"

namespace Brenlow::UI {

namespace {

using NativeBridge::AdjustHelper;
const std::map<int, const char*> BuildTokens = {{300001, AdjustHelper::Machine_Toy_Unlock_1},
                                                {300002, AdjustHelper::Machine_Furniture_Unlock_1},
                                                {300003, AdjustHelper::Machine_Musical_Unlock_1}};

}  // namespace

int MachineSelectItem::BuiltCount(int machineID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const MachineInfoSet* machines = save ? save->MachineInfo_Save() : nullptr;
    int count = 0;
    if (machines)
        for (const auto& [slot, machine] : *machines)
            if (machine.id == machineID && machine.level >= 1) ++count;
    return count;
}

void MachineSelectItem::Init(const std::string& slot, int machineID, UIMachineSelectWindow* owner) {
    if (!bound) {
        if (m_SelfBtn) m_SelfBtn->onClick().AddListener([this] { SelfBtnOnClick(); });
        if (m_UnlockBtn) m_UnlockBtn->onClick().AddListener([this] { UnlockBtnOnClick(); });
        bound = true;
    }
    areaID = slot;
    id = machineID;
    window = owner;
    config = ConfigManager::I() ? ConfigManager::I()->GetMachineConfig(machineID) : nullptr;
    CheckState();
    RefreshShow();
}

void MachineSelectItem::CheckState() {
    state = Free;
    if (config && config->unlockTypeKey == 1 && BuiltCount(config->unlockValue) < 1) state = Locked;
    buildCount = BuiltCount(id);
    if (buildCount > 0) state = Limit;
}

void MachineSelectItem::RefreshShow() {
    if (!config) return;
    if (m_UnlockBtn) m_UnlockBtn->gameObject()->SetActive(state == Free);
    if (m_LockedIcon) m_LockedIcon->gameObject()->SetActive(state == Locked);
    if (m_MaxIcon) m_MaxIcon->gameObject()->SetActive(state == Limit);
    if (m_SelfBtn) m_SelfBtn->SetInteractable(state != Free);
    if (m_DesText)
        m_DesText->SetText(
            StringFormat::Format("{0}({1}/{2})", LangTextManager::GetText(config->nameKey), buildCount, 1));
    if (config->infos.empty()) return;
    if (m_MachineIcon)
        m_MachineIcon->SetSprite(SpriteManager::GetMachineSprite(config->infos.front().resKey));
    if (m_UnlockText) m_UnlockText->SetText(BigNum(config->infos.front().priceValue).ToString());
}

void MachineSelectItem::SelfBtnOnClick() {
    GameManager* gm = GameManager::I();
    if (!gm || !gm->CanClickBtn() || !window) return;
    if (state == Limit) window->ShowTip(LangTextManager::GetText(LangTextKey::ui_machine_popup_limit));
    if (state == Locked) window->ShowTip(LangTextManager::GetText(LangTextKey::ui_machine_popup_locked));
}

void MachineSelectItem::UnlockBtnOnClick() {
    GameManager* gm = GameManager::I();
    if (!gm || !gm->CanClickBtn() || !config || config->infos.empty() || state != Free) return;
    const BigNum price(config->infos.front().priceValue);
    if (PropsHelper::GetGoldNum() < price) return;
    SaveInfoManager* save = SaveInfoManager::I();
    MachineInfoSet* machines = save ? save->MachineInfo_Save() : nullptr;
    MachineDetailInfo* slot = machines ? machines->TryGet(areaID) : nullptr;
    if (!slot) return;
    PropsHelper::RemoveGoldNum(price);
    slot->id = id;
    slot->level = 1;
    slot->buildOverTime = TimeUtility::GetCurrentTimestamp() + config->buildTime;
    save->WriteSaveInfo(SaveInfoType::Machine);
    if (window) window->CloseWindow();
    if (auto it = BuildTokens.find(id); it != BuildTokens.end())
        NativeBridge::AdjustHelper::SendReport(it->second);
}

}  // namespace Brenlow::UI
