#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IUpdateable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/production/MachineSelectItem.h"
#include "ui/production/TopSlideWindow.h"

namespace Brenlow::UI {

// Every machine of the machine table for one empty machine slot: build a free one into the slot for
// gold (its build countdown starts), or read in a tip, shown 3 s, why a row cannot be built. Nothing in
// play opens it.
class UIMachineSelectWindow : public TopSlideWindow, public IUpdateable {
public:
    static constexpr const char* RowTemplate = "MachineSelectItem";
    static constexpr float ClosetTipInterval = 3.0f;

    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::Transform> m_ScrollRect;
    Engine::Ref<Engine::UI::Image> m_TipPanel;
    Engine::Ref<Engine::UI::Text> m_TipText;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_CloseBtn", m_CloseBtn);
        v("m_ScrollRect", m_ScrollRect);
        v("m_TipPanel", m_TipPanel);
        v("m_TipText", m_TipText);
    }

    void SetWindowId() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float at, float pt) override;

    void LoadComplete(const std::shared_ptr<Engine::GameObject>& res);
    void RefreshShow();
    void ShowTip(const std::string& content);
    void CloseTip();
    // Without the click throttle (after a build).
    void CloseWindow();
    void CloseBtnOnClick();

    const std::vector<Engine::Ref<MachineSelectItem>>& Items() const { return items; }
    bool TipShown() const { return showTip; }

protected:
    void OnHidden() override;

private:
    MachineSelectItem* GetMachineItem(int id);

    std::string areaID;
    std::vector<Engine::Ref<MachineSelectItem>> items;
    std::shared_ptr<Engine::GameObject> resObj;
    std::shared_ptr<BaseWindowContextData> pending;
    bool showTip = false;
    float timer = 0.0f;
};

}  // namespace Brenlow::UI
