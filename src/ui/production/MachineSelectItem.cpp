/*
 * Offers one machine for one slot and starts its building. Init stores slot, machine and window,
 * then CheckState works out the state from the saved machines and RefreshShow displays it. Both
 * taps rely on that stored state, so after a change in the saved machines CheckState has to run
 * before RefreshShow.
 */
#include "ui/production/MachineSelectItem.h"

#include "config/ConfigManager.h"
#include "config/MachineConfig.h"
#include "core/StringFormat.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "media/SpriteManager.h"
#include "save/SaveInfoManager.h"
#include "sim/LevelUpAction.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/UIMachineSelectWindow.h"

namespace Brenlow::UI {

// Goes through all slots, not just this row's. Two records of the machine at levels 0 and 2 give
// 1, as level 0 does not count as built; without save data the result is 0.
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

// The later test wins: a machine that is already built is Limit even if the one it needs is
// missing. A lock applies only with unlockTypeKey 1, when no machine with the id unlockValue has
// been built.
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
    // A free row is built through its unlock button alone; the row itself reacts only when it has
    // a tip to show.
    if (m_SelfBtn) m_SelfBtn->SetInteractable(state != Free);
    if (m_DesText)
        m_DesText->SetText(
            StringFormat::Format("{0}({1}/{2})", LangTextManager::GetText(config->nameKey), buildCount, 1));
    // Without level infos the name and state are still drawn, but there is no picture or price,
    // and UnlockBtnOnClick refuses as well.
    if (config->infos.empty()) return;
    if (m_MachineIcon)
        m_MachineIcon->SetSprite(SpriteManager::GetMachineSprite(config->infos.front().resKey));
    // Queried for the same target that the button executes, so the price belongs to this slot and
    // machine.
    if (m_UnlockText)
        m_UnlockText->SetText(LevelUpAction::Query(LevelUpTarget::SlotBuild(areaID, id)).price.ToString());
}

void MachineSelectItem::SelfBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn() || !window) return;
    if (state == Limit) window->ShowTip(LangTextManager::GetText(LangTextKey::ui_machine_popup_limit));
    if (state == Locked) window->ShowTip(LangTextManager::GetText(LangTextKey::ui_machine_popup_locked));
}

void MachineSelectItem::UnlockBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn() || !config || config->infos.empty() || state != Free) return;
    // The window is closed from the callback and not straight after the call, so it stays open
    // until LevelUpAction reports back.
    LevelUpAction::Execute(LevelUpTarget::SlotBuild(areaID, id), LevelUpPayment::Charge, [this] {
        if (window) window->CloseWindow();
    });
}

}  // namespace Brenlow::UI
