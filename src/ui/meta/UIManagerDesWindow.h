#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/meta/ManagerDesWindowContextData.h"

namespace Brenlow::UI {

// A manager's name, portrait and description, all prepared by its opener (the manager window, the
// collection book). Middle site above those windows (sortID 10), pops up; the close button or the back
// key closes it.
class UIManagerDesWindow : public DialogWindowBase {
public:
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Text> m_TitleText;
    Engine::Ref<Engine::UI::Text> m_DesText;
    Engine::Ref<Engine::UI::Image> m_HeadBG;
    Engine::Ref<Engine::UI::Image> m_HeadIcon;

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_CloseBtn", m_CloseBtn);
        v("m_TitleText", m_TitleText);
        v("m_DesText", m_DesText);
        v("m_HeadBG", m_HeadBG);
        v("m_HeadIcon", m_HeadIcon);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;

    void CloseBtnOnClick();
};

}  // namespace Brenlow::UI
