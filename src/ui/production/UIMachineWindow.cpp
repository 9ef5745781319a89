/*
 * Shows one built machine with its level rows and sells the next level. ShowWindow stores the slot
 * and context and requests the row template; LoadComplete then draws the header, builds the list
 * and only afterwards shows the window and slides it in. RefreshShow resolves the record and
 * config pointers that CreateList, RefreshList and the level-up handler rely on, so it has to run
 * before them. After a level-up the header and the existing rows are redrawn, and no rows are
 * added.
 */
#include "ui/production/UIMachineWindow.h"

#include <utility>

#include "config/ConfigManager.h"
#include "config/MachineConfig.h"
#include "core/Debuger.h"
#include "core/ResUtility.h"
#include "core/StringFormat.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/SaveInfoManager.h"
#include "sim/LevelUpAction.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/MachineWindowContextData.h"

namespace Brenlow::UI {

void UIMachineWindow::SetWindowId() {
    windowID = WindowID::WindowID_Machine;
    sortID = 1;
}

void UIMachineWindow::InitWindowOnAwake() {
    TopSlideWindow::InitWindowOnAwake();
    if (m_UnlockBtn) m_UnlockBtn->onClick().AddListener([this] { LvUpBtnOnClick(); });
    if (m_CloseBtn) m_CloseBtn->onClick().AddListener([this] { CloseBtnOnClick(); });
}

void UIMachineWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    auto* record = dynamic_cast<MachineWindowContextData*>(contextData.get());
    if (!record) {
        Debuger::LogError("WindowID_Machine was opened without its machine slot; it closes");
        UIWindowBase::ShowWindow(contextData);
        UIManager::I()->CloseWindow(WindowID::WindowID_Machine);
        return;
    }
    areaID = record->areaData.areaID;
    pending = std::move(contextData);
    gameObject()->SetActive(false);
    // As the load can outlive the window, the callback checks this Ref before calling
    // LoadComplete.
    Engine::Ref<UIMachineWindow> self(this);
    ResUtility::LoadUIItem<Engine::GameObject>(
        RowTemplate,
        [self](std::shared_ptr<Engine::GameObject> res) {
            if (UIMachineWindow* w = self.Get()) w->LoadComplete(res);
        },
        [](const LoadFailure& failure) {
            Debuger::LogError("UIMachineWindow: no product row template: " + failure.message);
        });
}

void UIMachineWindow::LoadComplete(const std::shared_ptr<Engine::GameObject>& res) {
    resObj = res;
    RefreshShow();
    CreateList();
    // Comes after the drawing, so the window appears with its content in place. The exchange
    // empties pending, so the window does not hold on to the context.
    UIWindowBase::ShowWindow(std::exchange(pending, nullptr));
    EnterAnimation({});
}

// Looks everything up again by areaID, so it can be called after any change to the record. With no
// record or config it logs and leaves the old texts standing.
void UIMachineWindow::RefreshShow() {
    MachineInfoSet* machines = SaveInfoManager::I() ? SaveInfoManager::I()->MachineInfo_Save() : nullptr;
    detail = machines ? machines->TryGet(areaID) : nullptr;
    config = detail && ConfigManager::I() ? ConfigManager::I()->GetMachineConfig(detail->id) : nullptr;
    // Cleared first, so that a failed lookup or the last level leaves null here and not a row from
    // the previous drawing.
    levelConfig = nullptr;
    nextConfig = nullptr;
    if (!config) {
        Debuger::LogError("UIMachineWindow: no machine record or machine row for slot " + areaID);
        return;
    }
    // At level 3 this picks the rows of levels 3 and 4. At the last level nothing matches level +
    // 1, so nextConfig stays null and the button and the next-product text are hidden.
    for (const MachineLevelConfig& row : config->infos) {
        if (row.level == detail->level) levelConfig = &row;
        if (row.level == detail->level + 1) nextConfig = &row;
    }
    if (m_TitleText)
        m_TitleText->SetText(
            StringFormat::Format("LV{0} · {1}", detail->level, LangTextManager::GetText(config->nameKey)));
    if (m_UnlockBtn) m_UnlockBtn->gameObject()->SetActive(nextConfig != nullptr);
    if (m_DesText) m_DesText->gameObject()->SetActive(nextConfig != nullptr);
    if (!nextConfig) return;
    // The price comes from the action's own quote for the same target that LvUpBtnOnClick
    // executes, not from the config row.
    if (m_UnlockText)
        m_UnlockText->SetText(
            LevelUpAction::Query(LevelUpTarget::Area(LevelUpKind::Machine, areaID)).price.ToString());
    // An unknown product leaves the name empty, and the sentence is still written.
    const ProductConfig* product = ConfigManager::I()->GetProductConfig(nextConfig->productId);
    if (m_DesText)
        m_DesText->SetText(StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_machine_label_next),
                                                product ? LangTextManager::GetText(product->nameKey) : ""));
}

// The row is activated before it is returned; otherwise the next call would find it inactive and
// hand out the same row again.
MachineProductItem* UIMachineWindow::GetMachineProductItem() {
    for (const Engine::Ref<MachineProductItem>& row : items)
        if (row && !row->gameObject()->activeSelf()) {
            row->gameObject()->SetActive(true);
            return row.Get();
        }
    if (!resObj || !m_Scroll) return nullptr;
    Engine::GameObject* made = Engine::Object::Instantiate(resObj.get(), m_Scroll.Get());
    MachineProductItem* row = made ? made->GetComponent<MachineProductItem>() : nullptr;
    if (!row) {
        Debuger::LogError("UIMachineWindow: the row template has no MachineProductItem");
        return nullptr;
    }
    made->SetActive(true);
    items.emplace_back(row);
    return row;
}

void UIMachineWindow::CreateList() {
    if (!config || !detail) return;
    for (const MachineLevelConfig& row : config->infos) {
        MachineProductItem* item = GetMachineProductItem();
        // A failure here would repeat for the remaining levels, so the list ends early.
        if (!item) return;
        item->Init(detail->level, row, this);
    }
}

// Passes only the new level, as each row received its config row in CreateList.
void UIMachineWindow::RefreshList() {
    for (const Engine::Ref<MachineProductItem>& row : items)
        if (row && detail) row->ReInit(detail->level);
}

void UIMachineWindow::LvUpBtnOnClick() {
    // The click throttle is asked first. A null nextConfig means the last level is reached, so
    // nothing is charged.
    if (!UIWindowGuard::CanClickBtn() || !detail || !config || !nextConfig) return;
    // The redraw waits for the action's callback. RefreshShow goes first because RefreshList reads
    // the detail pointer it looks up.
    LevelUpAction::Execute(LevelUpTarget::Area(LevelUpKind::Machine, areaID), LevelUpPayment::Charge, [this] {
        RefreshShow();
        RefreshList();
    });
}

void UIMachineWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_Machine);
}

}  // namespace Brenlow::UI
