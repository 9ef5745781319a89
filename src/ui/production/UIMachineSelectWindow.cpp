/*
 * Lists the machines of the config table for one slot and shows timed tips over the list. Opening
 * is split in two: ShowWindow checks the context, hides the object and requests the row template,
 * then LoadComplete shows the window, fills the rows and starts the slide-in. Rows are kept in
 * items and reused on each redraw. The tip's clock advances only in OnUpdate, which depends on the
 * registration made in OnEnable.
 */
#include "ui/production/UIMachineSelectWindow.h"

#include <utility>

#include "config/ConfigManager.h"
#include "config/MachineConfig.h"
#include "core/Debuger.h"
#include "core/ResUtility.h"
#include "core/UpdateList.h"
#include "media/SpriteManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/MachineWindowContextData.h"

namespace Brenlow::UI {

void UIMachineSelectWindow::SetWindowId() {
    windowID = WindowID::WindowID_MachineSelect;
    sortID = 1;
}

void UIMachineSelectWindow::InitWindowOnAwake() {
    TopSlideWindow::InitWindowOnAwake();
    if (m_CloseBtn) m_CloseBtn->onClick().AddListener([this] { CloseBtnOnClick(); });
    CloseTip();
}

// Paired with OnDisable, so the update list does not keep a pointer to a disabled window.
void UIMachineSelectWindow::OnEnable() {
    UpdateList::RegisterUpdateableObject(this);
}

void UIMachineSelectWindow::OnDisable() {
    UpdateList::DeregisterUpdateableObject(this);
}

void UIMachineSelectWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    auto* record = dynamic_cast<MachineWindowContextData*>(contextData.get());
    // The cast also fails for a null context. The window is then shown through the base and closed
    // at once, without loading a template.
    if (!record) {
        Debuger::LogError("WindowID_MachineSelect was opened without its machine slot; it closes");
        UIWindowBase::ShowWindow(contextData);
        UIManager::I()->CloseWindow(WindowID::WindowID_MachineSelect);
        return;
    }
    gameObject()->SetActive(false);
    areaID = record->areaData.areaID;
    // Keeps the context alive until LoadComplete hands it to the base.
    pending = std::move(contextData);
    // The load may finish after the window is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare this.
    Engine::Ref<UIMachineSelectWindow> self(this);
    ResUtility::LoadUIItem<Engine::GameObject>(
        RowTemplate,
        [self](std::shared_ptr<Engine::GameObject> res) {
            if (UIMachineSelectWindow* w = self.Get()) w->LoadComplete(res);
        },
        [](const LoadFailure& failure) {
            Debuger::LogError("UIMachineSelectWindow: no machine row template: " + failure.message);
        });
}

void UIMachineSelectWindow::LoadComplete(const std::shared_ptr<Engine::GameObject>& res) {
    resObj = res;
    UIWindowBase::ShowWindow(std::exchange(pending, nullptr));
    RefreshShow();
    EnterAnimation({});
}

void UIMachineSelectWindow::RefreshShow() {
    const ConfigManager* config = ConfigManager::I();
    if (!config) return;
    for (const MachineConfig& machine : config->Machine_Configs) GetMachineItem(machine.id);
}

// Returns null when a new row is needed but the template, the scroll parent or the row component
// is missing.
MachineSelectItem* UIMachineSelectWindow::GetMachineItem(int id) {
    // The row already showing the machine, else a free one: a redraw lists every machine once.
    MachineSelectItem* free = nullptr;
    for (const Engine::Ref<MachineSelectItem>& row : items) {
        if (!row) continue;
        if (row->gameObject()->activeSelf() && row->MachineID() == id) {
            row->Init(areaID, id, this);
            return row.Get();
        }
        // Only remembers the first free row and searches on, since a later row may already show
        // this id; taking the free one at once would list the machine twice.
        if (!free && !row->gameObject()->activeSelf()) free = row.Get();
    }
    if (free) {
        free->gameObject()->SetActive(true);
        free->Init(areaID, id, this);
        return free;
    }
    if (!resObj || !m_ScrollRect) return nullptr;
    Engine::GameObject* made = Engine::Object::Instantiate(resObj.get(), m_ScrollRect.Get());
    MachineSelectItem* row = made ? made->GetComponent<MachineSelectItem>() : nullptr;
    if (!row) {
        Debuger::LogError("UIMachineSelectWindow: the row template has no MachineSelectItem");
        return nullptr;
    }
    made->SetActive(true);
    row->Init(areaID, id, this);
    // Only rows with the component join the list, where later redraws find them again.
    items.emplace_back(row);
    return row;
}

void UIMachineSelectWindow::ShowTip(const std::string& content) {
    if (m_TipText) m_TipText->SetText(content);
    if (m_TipPanel) m_TipPanel->gameObject()->SetActive(true);
    // Restarting the clock gives a new tip its full time: one shown 2 seconds into another closes
    // 3 seconds after its own start, not after 1.
    timer = 0.0f;
    showTip = true;
}

void UIMachineSelectWindow::CloseTip() {
    showTip = false;
    if (m_TipPanel) m_TipPanel->gameObject()->SetActive(false);
}

void UIMachineSelectWindow::OnUpdate(float /*at*/, float pt) {
    if (!showTip) return;
    timer += pt;
    if (timer < ClosetTipInterval) return;
    timer = 0.0f;
    CloseTip();
}

void UIMachineSelectWindow::CloseWindow() {
    UIManager::I()->CloseWindow(WindowID::WindowID_MachineSelect);
}

void UIMachineSelectWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) CloseWindow();
}

void UIMachineSelectWindow::OnHidden() {
    SpriteManager::RemoveAtlas(AtlasType::Machine);
}

}  // namespace Brenlow::UI
