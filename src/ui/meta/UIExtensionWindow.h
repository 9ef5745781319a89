#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/IUpdateable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"
#include "ui/framework/ConditionItem.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/IconNumItem.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/VerticalSizeFitter.h"
#include "ui/hud/TopInfo.h"

namespace Brenlow::UI {

struct ProgressionConfig;

// The expansion: the next progression level's porter condition and its costs against what the player
// holds, re-checked once a second, and the confirm that raises the level, pays, resets the play state
// for the new level and has the scene switch to its map. At the last level a locked panel stands in for
// the costs. Fades in and out; its own top bar shows gold, diamonds and fame.
class UIExtensionWindow : public UIWindowBase,
                          public IWindowAnimation,
                          public IUpdateable,
                          public MMEventListener<PropChangeEvent> {
public:
    static constexpr float FadeSeconds = 0.1f;

    Engine::Ref<Engine::UI::RectTransform> m_TopRoot;
    Engine::Ref<TopInfo> m_TopInfo;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<ConditionItem> require1;
    Engine::Ref<ConditionItem> require2;
    Engine::Ref<Engine::GameObject> m_Costs;
    Engine::Ref<IconNumItem> gold;
    Engine::Ref<IconNumItem> peeledLog;
    Engine::Ref<IconNumItem> diamond;
    Engine::Ref<IconNumItem> fame;
    Engine::Ref<IconNumItem> plank;
    Engine::Ref<IconNumItem> strip;
    Engine::Ref<Engine::GameObject> m_Locked;
    Engine::Ref<Engine::UI::Button> m_ConfirmBtn;
    std::vector<Engine::Ref<VerticalSizeFitter>> fitterList;
    std::vector<Engine::Ref<Engine::UI::Image>> mapList;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_TopRoot", m_TopRoot);
        v("m_TopInfo", m_TopInfo);
        v("m_CloseBtn", m_CloseBtn);
        v("require1", require1);
        v("require2", require2);
        v("m_Costs", m_Costs);
        v("gold", gold);
        v("peeledLog", peeledLog);
        v("diamond", diamond);
        v("fame", fame);
        v("plank", plank);
        v("strip", strip);
        v("m_Locked", m_Locked);
        v("m_ConfirmBtn", m_ConfirmBtn);
        v("fitterList", fitterList);
        v("mapList", mapList);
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
    void OnUpdate(float at, float pt) override;
    void OnMMEvent(const PropChangeEvent& e) override;

    // Redraws the condition, the costs and the confirm button against the stock held now.
    void RefreshShow();
    void CloseBtnOnClick();
    void ConfirmBtnOnClick();
    Engine::UI::Button* GetConfirmBtn() const { return m_ConfirmBtn.Get(); }
    bool CanLvUp() const { return _canLvUp; }

private:
    void HideAll();
    void ShowMap(int level);
    bool CheckCondition();
    bool CheckCost();
    // Fades the window's canvas group to `to` in 0.1 s (from `from`, or from where it stands when
    // negative), holding the back key meanwhile.
    void Fade(float from, float to, std::function<void()> onComplete);

    const ProgressionConfig* _config = nullptr;
    int _level = 0;
    bool _canLvUp = true;
    float timer = 0.0f;
    bool placedBelowNotch = false;
    Engine::TweenRef fade;
};

}  // namespace Brenlow::UI
