#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/IUpdateable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/area/SkipOrderWaitWindowContextData.h"
#include "ui/framework/DialogWindowBase.h"

namespace Brenlow::UI {

// Counts down to the next customer order ("NextOrder_CreateTime") and brings it at once for a rewarded
// video. The time is read from the clock at every tick, so time in the background counts; the window
// closes itself when the wait is over. Middle site, sortID 2.
class UISkipOrderWaitWindow : public DialogWindowBase, public IUpdateable {
public:
    static constexpr const char* ORDER_WAIT = "ORDER_WAIT";
    static constexpr const char* NextOrderKey = "NextOrder_CreateTime";

    Engine::Ref<Engine::UI::Text> m_CountDownText;
    Engine::Ref<Engine::UI::Button> m_ADBtn;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_CountDownText", m_CountDownText);
        v("m_ADBtn", m_ADBtn);
        v("m_CloseBtn", m_CloseBtn);
    }

    // "{0}:{1:00}": whole minutes with as many digits as needed, then seconds.
    static std::string CountDownText(int remaining);

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void BeforeDestroyWindow() override;
    void OnUpdate(float at, float pt) override;

    void Tick();
    void ADBtnOnClick();
    void CloseBtnOnClick();
    void ADRewardAction();

    std::string areaID;
    int64_t last = 0;  // Unix seconds at which the next order is due

private:
    float timer = 0.0f;
    bool rewarded = false;
};

}  // namespace Brenlow::UI
