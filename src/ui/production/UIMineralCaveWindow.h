#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"
#include "sim/MineLevelUpAction.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/ProgressItem.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/hud/TopInfo.h"
#include "ui/production/MinerAnimController.h"
#include "ui/production/MinerItem.h"

namespace Brenlow::UI {

struct MineralCaveConfig;
struct MineralCaveLevelConfig;
struct MineralCaveDetailInfo;

// One mineral cave: its level (which raises the ore it holds) with the level-up price, how full it is,
// the button that sends its cart to a train, and its miners, each unlocked and then levelled up in a
// row of the list; above them a stage where the unlocked miners dig and carry ore to the cart. Shown
// and removed at once, with a top bar of its own (gold and diamonds) and the mining sound while shown.
// Every level-up and hire is MineLevelUpAction's, which the window asks and shows; the cart goes through the
// cave rules.
class UIMineralCaveWindow : public UIWindowBase,
                            public IWindowAnimation,
                            public MMEventListener<PropChangeEvent>,
                            public MMEventListener<AnimEndEvent>,
                            public MMEventListener<AnimStartEvent> {
public:
    // The cave level panel is this much shorter at the top level.
    static constexpr float maxCaveOffY = 50.0f;

    Engine::Ref<Engine::UI::RectTransform> m_TopRoot;
    Engine::Ref<TopInfo> m_TopInfo;
    Engine::Ref<Engine::UI::Text> m_TitleText;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Button> m_TramcarBtn;
    Engine::Ref<Engine::UI::Image> m_TieCover;
    Engine::Ref<Engine::UI::Image> m_TongCover;
    Engine::Ref<ProgressItem> m_ProgressItem;
    Engine::Ref<Engine::UI::RectTransform> m_CaveLevelRT;
    Engine::Ref<Engine::GameObject> m_NextLevel;
    Engine::Ref<Engine::UI::Button> m_LvUpBtn;
    Engine::Ref<Engine::UI::Text> m_LvUpText;
    Engine::Ref<Engine::UI::Image> m_PropIcon;
    Engine::Ref<Engine::UI::Text> m_NextLevelText;
    Engine::Ref<Engine::GameObject> m_LeveMax;
    Engine::Ref<Engine::UI::RectTransform> m_MinerListRT;
    Engine::Ref<Engine::Transform> m_MinerListRoot;
    Engine::Ref<Engine::UI::RectTransform> m_BannerSpace;
    Engine::Ref<MinerItem> m_MinerItem;
    Engine::Ref<MinerAnimController> m_MinerAnimController;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_TopRoot", m_TopRoot);
        v("m_TopInfo", m_TopInfo);
        v("m_TitleText", m_TitleText);
        v("m_CloseBtn", m_CloseBtn);
        v("m_TramcarBtn", m_TramcarBtn);
        v("m_TieCover", m_TieCover);
        v("m_TongCover", m_TongCover);
        v("m_ProgressItem", m_ProgressItem);
        v("m_CaveLevelRT", m_CaveLevelRT);
        v("m_NextLevel", m_NextLevel);
        v("m_LvUpBtn", m_LvUpBtn);
        v("m_LvUpText", m_LvUpText);
        v("m_PropIcon", m_PropIcon);
        v("m_NextLevelText", m_NextLevelText);
        v("m_LeveMax", m_LeveMax);
        v("m_MinerListRT", m_MinerListRT);
        v("m_MinerListRoot", m_MinerListRoot);
        v("m_BannerSpace", m_BannerSpace);
        v("m_MinerItem", m_MinerItem);
        v("m_MinerAnimController", m_MinerAnimController);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void RefreshText() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;
    void OnMMEvent(const PropChangeEvent& e) override;
    void OnMMEvent(const AnimEndEvent& e) override;
    void OnMMEvent(const AnimStartEvent& e) override;

    // The cave part: fill, level and the level-up offer.
    void RefreshShow();
    // The cave record again, handed to the stage.
    void RefreshMiner();

    // Tutorial targets: the first miner's unlock button and the close button.
    Engine::UI::Button* GetUnlockBtn() const;
    Engine::UI::Button* GetCloseBtn() const { return m_CloseBtn.Get(); }

    const std::vector<Engine::Ref<MinerItem>>& Items() const { return itemList; }
    bool IsMaxLevel() const { return maxLevelShown; }

    void CloseBtnOnClick();
    void LvUpBtnOnClick();
    void TramcarBtnOnClick();

private:
    bool SetOnce();
    void RefreshListSize();
    MineLevelUpTarget Target() const { return MineLevelUpTarget::Cave(_areaID); }
    bool CheckCanLvUp() const;
    void RefreshLvUpBtn();
    void RefreshFill();
    void SetCartButton(bool interactable);

    std::string _areaID;
    const MineralCaveConfig* _config = nullptr;
    const MineralCaveLevelConfig* _currentConfig = nullptr;
    const MineralCaveLevelConfig* _nextConfig = nullptr;
    MineralCaveDetailInfo* _info = nullptr;
    std::vector<Engine::Ref<MinerItem>> itemList;
    bool maxLevelShown = false;
};

}  // namespace Brenlow::UI
