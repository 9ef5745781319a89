#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/window/CommonTipWindowContextData.h"
#include "ui/framework/DialogWindowBase.h"

namespace Brenlow::UI {

// The game's confirm dialog: a title, a text and a confirm button, in the style the caller asks for.
// Under the body the template holds the panels "Default" (text "ContentText") and "Convert" (text
// "DesText"), and under the confirm button the looks "Default" and "Diamond" (label "ConfirmText"
// each), all off; the style switches its panel and look on. The caller's confirm or close action runs
// after the pop-out; a dialog closed any other way (the back key) runs neither.
class UICommonTipWindow : public DialogWindowBase {
public:
    Engine::Ref<Engine::UI::Text> m_title;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Button> m_ConfirmBtn;

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;

    void ConfirmBtnOnClick();
    void CloseBtnOnClick();

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_title", m_title);
        v("m_CloseBtn", m_CloseBtn);
        v("m_ConfirmBtn", m_ConfirmBtn);
    }

private:
    void CloseWith(std::function<void()> action);

    std::shared_ptr<CommonTipWindowContextData> data;
};

}  // namespace Brenlow::UI
