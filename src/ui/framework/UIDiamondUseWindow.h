#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/DiamondUseWindowContextData.h"

namespace Brenlow::UI {

// Asks to spend a number of diamonds. Confirming with too few diamonds does nothing; otherwise the
// diamonds are taken, the dialog closes and the caller's action runs after the pop-out.
class UIDiamondUseWindow : public DialogWindowBase {
public:
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Button> m_ConfirmBtn;
    Engine::Ref<Engine::UI::Text> m_ConfirmText;

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;

    void ConfirmBtnOnClick();
    void CloseBtnOnClick();

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_CloseBtn", m_CloseBtn);
        v("m_ConfirmBtn", m_ConfirmBtn);
        v("m_ConfirmText", m_ConfirmText);
    }

private:
    std::shared_ptr<DiamondUseWindowContextData> data;
};

}  // namespace Brenlow::UI
