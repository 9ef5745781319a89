#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIColorEffect.h"
#include "ui/framework/TITSizeFitter.h"
#include "ui/production/TopSlideWindow.h"

namespace Brenlow::UI {

struct ProductConfig;

// One product of a machine over the machine window: icon, name and description, the wood it takes, its
// making time and its price. A product not reached yet is faded and greyed and shows "???" for its
// description, and for its name too unless it comes with the next level.
class UIProductDetailWindow : public TopSlideWindow {
public:
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Text> m_TitleText;
    Engine::Ref<Engine::UI::Image> m_ProductIcon;
    Engine::Ref<Engine::UI::UIColorEffect> m_UIEffect;
    Engine::Ref<Engine::UI::Text> m_DesText;
    Engine::Ref<TITSizeFitter> m_WoodTIT;
    Engine::Ref<TITSizeFitter> m_MakeTimeTIT;
    Engine::Ref<TITSizeFitter> m_PriceTIT;
    Engine::Ref<Engine::UI::Text> m_WoodCostText;
    Engine::Ref<Engine::UI::Text> m_MakeTimeText;
    Engine::Ref<Engine::UI::Text> m_PriceText;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_CloseBtn", m_CloseBtn);
        v("m_TitleText", m_TitleText);
        v("m_ProductIcon", m_ProductIcon);
        v("m_UIEffect", m_UIEffect);
        v("m_DesText", m_DesText);
        v("m_WoodTIT", m_WoodTIT);
        v("m_MakeTimeTIT", m_MakeTimeTIT);
        v("m_PriceTIT", m_PriceTIT);
        v("m_WoodCostText", m_WoodCostText);
        v("m_MakeTimeText", m_MakeTimeText);
        v("m_PriceText", m_PriceText);
    }

    void SetWindowId() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void RefreshText() override;

    void InitData();
    void RefreshShow();
    void CloseBtnOnClick();

private:
    int id = 0;
    bool unlock = false;
    bool isTarget = false;
    const ProductConfig* config = nullptr;
};

}  // namespace Brenlow::UI
