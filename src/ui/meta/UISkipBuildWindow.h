#pragma once

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "save/AreaType.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/meta/SkipBuildWindowContextData.h"

namespace Brenlow::UI {

// Finishes a peeling or cutting machine under construction for a rewarded video, showing the machine's
// picture. Nothing in the game opens it (machines under construction offer the skip-by-video window);
// it stays available under its id. Middle site, sortID 1.
class UISkipBuildWindow : public DialogWindowBase {
public:
    static constexpr const char* MACHINE_BUILD = "MACHINE_BUILD";
    static constexpr int PlankMachineID = 230001;
    static constexpr int StripMachineID = 230002;

    Engine::Ref<Engine::UI::Image> m_BuildingIcon;
    Engine::Ref<Engine::UI::Button> m_ADBtn;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_BuildingIcon", m_BuildingIcon);
        v("m_ADBtn", m_ADBtn);
        v("m_CloseBtn", m_CloseBtn);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void BeforeDestroyWindow() override;

    void RefreshShow();
    void ADBtnOnClick();
    void CloseBtnOnClick();
    void ADRewardAction();

    std::string areaID;
    AreaType type = AreaType::Invaild;

private:
    bool rewarded = false;
};

}  // namespace Brenlow::UI
