#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/production/MachineProductItem.h"
#include "ui/production/TopSlideWindow.h"

namespace Brenlow::UI {

struct MachineConfig;
struct MachineDetailInfo;
struct MachineLevelConfig;

// A built machine slot: the machine's level and name, one row per level with the product it unlocks
// (a row opens the product's detail, over which this window waits transparent), and the level-up for
// gold. Nothing in play opens it.
class UIMachineWindow : public TopSlideWindow {
public:
    static constexpr const char* RowTemplate = "MachineProductItem";

    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Text> m_TitleText;
    Engine::Ref<Engine::UI::Text> m_DesText;
    Engine::Ref<Engine::Transform> m_Scroll;
    Engine::Ref<Engine::UI::Button> m_UnlockBtn;
    Engine::Ref<Engine::UI::Text> m_UnlockText;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_CloseBtn", m_CloseBtn);
        v("m_TitleText", m_TitleText);
        v("m_DesText", m_DesText);
        v("m_Scroll", m_Scroll);
        v("m_UnlockBtn", m_UnlockBtn);
        v("m_UnlockText", m_UnlockText);
    }

    void SetWindowId() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;

    void LoadComplete(const std::shared_ptr<Engine::GameObject>& res);
    void RefreshShow();
    void CreateList();
    void RefreshList();
    void LvUpBtnOnClick();
    void CloseBtnOnClick();

    const std::vector<Engine::Ref<MachineProductItem>>& Items() const { return items; }

private:
    MachineProductItem* GetMachineProductItem();

    std::string areaID;
    std::vector<Engine::Ref<MachineProductItem>> items;
    MachineDetailInfo* detail = nullptr;
    const MachineConfig* config = nullptr;
    const MachineLevelConfig* levelConfig = nullptr;
    const MachineLevelConfig* nextConfig = nullptr;
    std::shared_ptr<Engine::GameObject> resObj;
    std::shared_ptr<BaseWindowContextData> pending;
};

}  // namespace Brenlow::UI
