#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/NormalTipWindowContextData.h"

namespace Brenlow::UI {

// A short notice that closes itself 3 s after opening (its pop-in counts) or on a tap; either way the
// close passes the click throttle, so it plays the click sound, and is tried again next frame when the
// throttle refuses.
class UINormalTipWindow : public DialogWindowBase {
public:
    static constexpr float TimeEnd = 3.0f;

    Engine::Ref<Engine::UI::Text> m_DesText;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;

    void CloseBtnOnClick();
    void Update() override;

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_DesText", m_DesText);
        v("m_CloseBtn", m_CloseBtn);
    }

private:
    float timer = 0.0f;
    bool closed = false;
};

}  // namespace Brenlow::UI
