#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIColorEffect.h"

namespace Brenlow::UI {

class UIMachineWindow;
struct MachineLevelConfig;
struct ProductConfig;

// One level of a machine in the machine window, with the product it unlocks: reached (white), the next
// level's (framed, tinted, named) or further (faded, locked, nameless). A tap opens the product's detail.
class MachineProductItem : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> m_SelectedImg;
    Engine::Ref<Engine::UI::Button> m_SelfBtn;
    Engine::Ref<Engine::UI::Image> m_ProductIcon;
    Engine::Ref<Engine::UI::UIColorEffect> m_Effect;
    Engine::Ref<Engine::UI::Text> m_NameText;
    Engine::Ref<Engine::UI::Image> m_LockedIcon;

    template <class V>
    void Fields(V& v) {
        v("m_SelectedImg", m_SelectedImg);
        v("m_SelfBtn", m_SelfBtn);
        v("m_ProductIcon", m_ProductIcon);
        v("m_Effect", m_Effect);
        v("m_NameText", m_NameText);
        v("m_LockedIcon", m_LockedIcon);
    }

    void Init(int machineLevel, const MachineLevelConfig& row, UIMachineWindow* owner);
    void ReInit(int machineLevel);
    void RefreshShow();
    void SelfBtnOnClick();

    int ProductID() const { return id; }
    bool Unlock() const { return unlock; }
    bool IsTarget() const { return isTarget; }

private:
    int id = 0;
    int level = 0;
    const MachineLevelConfig* mechineConfig = nullptr;
    const ProductConfig* productConfig = nullptr;
    bool isTarget = false;
    bool unlock = false;
    UIMachineWindow* window = nullptr;
    bool bound = false;
};

}  // namespace Brenlow::UI
