/*
 * Fills a confirm dialog from its context data and closes it through the window manager.
 * ShowWindow switches on the body panel and button look of the chosen style, then starts the enter
 * animation. Both buttons end in CloseWith, which hands the caller's action over as hideAction
 * before it asks for the close.
 */
#include "ui/framework/UICommonTipWindow.h"

#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

namespace {

// Switches on the child at `path` and writes `text` into its label `label`.
void ShowPart(Engine::Transform* under, const char* path, const char* label, const std::string& text) {
    // A missing part or label is logged and the rest of the dialog still opens.
    Engine::Transform* part = under ? under->Find(path) : nullptr;
    if (!part) {
        Debuger::LogError(std::string("common tip: the template has no ") + path);
        return;
    }
    part->gameObject()->SetActive(true);
    Engine::Transform* labelTf = part->Find(label);
    auto* t = labelTf ? labelTf->gameObject()->GetComponent<Engine::UI::Text>() : nullptr;
    if (t)
        t->SetText(text);
    else
        Debuger::LogError(std::string("common tip: ") + path + " has no label " + label);
}

}  // namespace

void UICommonTipWindow::SetWindowId() {
    windowID = WindowID::WindowID_CommonTip;
    sortID = 99;
}

void UICommonTipWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
}

void UICommonTipWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    if (auto* b = m_ConfirmBtn.Get()) b->onClick().AddListener([this] { ConfirmBtnOnClick(); });
    if (auto* b = m_CloseBtn.Get()) b->onClick().AddListener([this] { CloseBtnOnClick(); });
}

void UICommonTipWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    // The cast yields null for absent data or data of another type. The dialog then gets no texts
    // and no enter animation, but its buttons can still close it, with no action to run.
    data = std::dynamic_pointer_cast<CommonTipWindowContextData>(contextData);
    if (!data) {
        Debuger::LogError("UICommonTipWindow opened without a CommonTipWindowContextData");
        return;
    }
    if (auto* t = m_title.Get()) t->SetText(data->title);
    Engine::Transform* body = m_Container.Get();
    Engine::Transform* button = m_ConfirmBtn ? m_ConfirmBtn->transform() : nullptr;
    // Parts are only ever switched on here, so they must all be off beforehand, or two styles
    // would show on top of each other.
    switch (data->commonTipStyle) {
        case CommonTipStyle::Default:
            ShowPart(body, "Default", "ContentText", data->content);
            ShowPart(button, "Default", "ConfirmText", data->buttonText);
            break;
        // Differs from Default in the button look alone; Convert shares that look but has its own
        // body panel.
        case CommonTipStyle::Diamond:
            ShowPart(body, "Default", "ContentText", data->content);
            ShowPart(button, "Diamond", "ConfirmText", data->buttonText);
            break;
        case CommonTipStyle::Convert:
            ShowPart(body, "Convert", "DesText", data->content);
            ShowPart(button, "Diamond", "ConfirmText", data->buttonText);
            break;
    }
    EnterAnimation(nullptr);
}

void UICommonTipWindow::CloseWith(std::function<void()> action) {
    // Once the dialog is closing, a further click can't replace the stored action or ask for a
    // second close.
    if (IsClosing() || !UIWindowGuard::CanClickBtn()) return;
    hideAction = std::move(action);
    UIManager::I()->CloseWindow(windowID);
}

void UICommonTipWindow::ConfirmBtnOnClick() {
    CloseWith(data ? data->confirmAction : nullptr);
}

void UICommonTipWindow::CloseBtnOnClick() {
    CloseWith(data ? data->closeAction : nullptr);
}

}  // namespace Brenlow::UI
