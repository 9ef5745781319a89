#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/IUpdateable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

struct ForestDetailInfo;
struct HarvestDetailInfo;
struct TreeConfig;

// One forest: its standing trees and the places being planted, the lumberjacks and a slider that splits
// them between felling and planting (shown only, never saved), the tree kind it grows with the kind's
// growing time (two arrows step through the kinds; an animated close stores the kind shown), and the
// countdown of an auto-harvest period a save may hold. An auto-harvest period has no effect, so its video is
// not offered: a player never watches one for nothing. Slides in from below like the area windows; the HUD
// stays as it is.
class UIForestWindow : public UIWindowBase, public IWindowAnimation, public IUpdateable {
public:
    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Button> m_AutoBtn;
    Engine::Ref<Engine::GameObject> m_ADIcon;
    Engine::Ref<Engine::UI::Text> m_CountDownText;
    Engine::Ref<Engine::UI::Slider> m_AssigningSlider;
    Engine::Ref<Engine::UI::Text> m_CutWorkerNumText;
    Engine::Ref<Engine::UI::Text> m_PlantWorkerNumText;
    Engine::Ref<Engine::UI::Text> m_TreeText;
    Engine::Ref<Engine::UI::Text> m_PlantingText;
    Engine::Ref<Engine::UI::Text> m_TotalHarvestText;
    Engine::Ref<Engine::UI::Text> m_AvgText;
    Engine::Ref<Engine::UI::Image> m_TreeIcon;  // the tree kind shown
    Engine::Ref<Engine::UI::Button> m_LeftBtn;
    Engine::Ref<Engine::UI::Button> m_RightBtn;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_CloseBtn", m_CloseBtn);
        v("m_AutoBtn", m_AutoBtn);
        v("m_ADIcon", m_ADIcon);
        v("m_CountDownText", m_CountDownText);
        v("m_AssigningSlider", m_AssigningSlider);
        v("m_CutWorkerNumText", m_CutWorkerNumText);
        v("m_PlantWorkerNumText", m_PlantWorkerNumText);
        v("m_TreeText", m_TreeText);
        v("m_PlantingText", m_PlantingText);
        v("m_TotalHarvestText", m_TotalHarvestText);
        v("m_AvgText", m_AvgText);
        v("m_TreeIcon", m_TreeIcon);
        v("m_LeftBtn", m_LeftBtn);
        v("m_RightBtn", m_RightBtn);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;
    void OnUpdate(float at, float pt) override;

    void InitData();
    void RefreshShow();
    // The countdown's text ("1:02:05"), or the button hidden once it has run out.
    void Tick();
    void RefreshSliderText();
    void RefreshTreeShow();
    void CloseBtnOnClick();
    void LeftBtnOnClick();
    void RightBtnOnClick();
    // The split for a slider value: lumberjacks = round(total x value), halves to even.
    void SliderValueChanged(float value);

    int CutWorker() const { return cutWorker; }
    int PlantWorker() const { return plantWorker; }
    int TotalWorker() const { return totalWorker; }
    int CountDown() const { return countDown; }
    bool CountingDown() const { return startCountDown; }
    const TreeConfig* ShownTreeKind() const { return config; }

private:
    void StepTreeKind(int step);
    void ShowCountdown(bool counting);

    std::string areaID;
    ForestDetailInfo* forest = nullptr;
    const TreeConfig* config = nullptr;
    int minConfigID = 0;
    int maxConfigID = 0;
    HarvestDetailInfo* harvest = nullptr;
    int totalWorker = 0;
    int cutWorker = 0;
    int plantWorker = 0;
    int originCut = 0;
    int tree = 0;
    int totaltree = 0;
    int plantTree = 0;
    int countDown = 0;
    bool startCountDown = false;
    float timer = 0.0f;
    std::function<void()> hideAction;
    Engine::TweenRef enterTwn;
    float windowY = 0.0f;
    float rectSizeY = 0.0f;
};

}  // namespace Brenlow::UI
