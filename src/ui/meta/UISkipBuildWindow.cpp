/*
 * Offers to finish one machine's construction in return for a rewarded video. ShowWindow copies
 * the area id and type from its context, and RefreshShow uses both to pick the picture from the
 * saved machine record. The ad button only starts the video; the unlock happens in ADRewardAction,
 * registered under MACHINE_BUILD on awake and deregistered in BeforeDestroyWindow.
 */
#include "ui/meta/UISkipBuildWindow.h"

#include "core/Debuger.h"
#include "media/SpriteManager.h"
#include "platform/ADManager.h"
#include "save/SaveInfoManager.h"
#include "sim/ProfitManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

void UISkipBuildWindow::SetWindowId() {
    windowID = WindowID::WindowID_SkipBuildWindow;
    sortID = 1;
}

void UISkipBuildWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UISkipBuildWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    // The callbacks capture this handle, not a raw pointer, and test Get() on each call, so they
    // do nothing once it yields null.
    Engine::Ref<UISkipBuildWindow> self = this;
    if (m_CloseBtn)
        m_CloseBtn->onClick().AddListener([self] {
            if (UISkipBuildWindow* w = self.Get()) w->CloseBtnOnClick();
        });
    if (m_ADBtn)
        m_ADBtn->onClick().AddListener([self] {
            if (UISkipBuildWindow* w = self.Get()) w->ADBtnOnClick();
        });
    // Replaces the action another window registered under the tag.
    if (ADManager* ads = ADManager::I())
        ads->RegistVideoAction(MACHINE_BUILD, this, [self] {
            if (UISkipBuildWindow* w = self.Get()) w->ADRewardAction();
        });
}

void UISkipBuildWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    auto context = std::dynamic_pointer_cast<SkipBuildWindowContextData>(contextData);
    // A wrong or empty context is logged but does not stop the opening. With type still at its
    // default Invaild, neither branch of RefreshShow matches and the picture stays as it was.
    if (!context || !context->areaData)
        Debuger::LogError("UISkipBuildWindow: opened without its SkipBuildWindowContextData");
    else
        areaID = context->areaData->areaID, type = context->type;
    RefreshShow();
    UIWindowBase::ShowWindow(contextData);
    EnterAnimation({});
}

void UISkipBuildWindow::RefreshShow() {
    SaveInfoManager* save = SaveInfoManager::I();
    if (!save || !m_BuildingIcon) return;
    if (type == AreaType::Cutting) {
        const auto* set = save->CuttingInfo_Save();
        const CuttingDetailInfo* info = set ? set->TryGet(areaID) : nullptr;
        if (!info) return;
        // Cutting areas hold two kinds of machine, so the record's ID chooses the sprite set:
        // 230002 takes the strip sprite, 230001 the plank one, and another ID leaves the picture
        // alone.
        if (info->ID == StripMachineID)
            m_BuildingIcon->SetSprite(SpriteManager::GetStripSprite(info->skinID));
        if (info->ID == PlankMachineID)
            m_BuildingIcon->SetSprite(SpriteManager::GetPlankSprite(info->skinID));
    } else if (type == AreaType::Peeling) {
        const auto* set = save->PeelingInfo_Save();
        const PeelingDetailInfo* info = set ? set->TryGet(areaID) : nullptr;
        if (info) m_BuildingIcon->SetSprite(SpriteManager::GetPeelingSprite(info->skinID));
    }
}

void UISkipBuildWindow::ADBtnOnClick() {
    if (!IsClosing() && UIWindowGuard::CanClickBtn())
        ADManager::ShowVideo(MACHINE_BUILD, "ADID_SKIP_MACHINE_BUILD", "WindowID_SkipBuildWindow", "Main",
                             "-1");
}

void UISkipBuildWindow::ADRewardAction() {
    // One grant per window instance: the flag is set before the unlock and never cleared, so a
    // repeated callback returns here.
    if (rewarded) return;
    rewarded = true;
    if (ProfitManager* profit = ProfitManager::I()) {
        if (type == AreaType::Peeling) profit->UnlockPeeling(areaID, true);
        if (type == AreaType::Cutting) profit->UnlockCutting(areaID, true);
    }
    UIManager::I()->CloseWindow(WindowID::WindowID_SkipBuildWindow);
}

void UISkipBuildWindow::CloseBtnOnClick() {
    if (!IsClosing() && UIWindowGuard::CanClickBtn())
        UIManager::I()->CloseWindow(WindowID::WindowID_SkipBuildWindow);
}

void UISkipBuildWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    SpriteManager::RemoveAtlas(AtlasType::Plank);
    SpriteManager::RemoveAtlas(AtlasType::Strip);
    // Uses the same tag and owner as the registration on awake.
    if (ADManager* ads = ADManager::Find()) ads->DeregisterVideoAction(MACHINE_BUILD, this);
}

}  // namespace Brenlow::UI
