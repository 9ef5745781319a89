#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/hud/TopInfo.h"

namespace Brenlow::UI {

class ManualManagerItem;

// The collection book: every manager of the configuration, hired or not, one card each, grouped by the
// work it leads (felling, peeling, cutting, carrying, then any manager whose card names no known group).
// The title counts the hired against all. The get-more button opens the shop; the top bar shows gold,
// diamonds and fame. Middle site, sortID 1, opens and closes at once; built once per opening.
class UIManualWindow : public UIWindowBase, public IWindowAnimation, public MMEventListener<PropChangeEvent> {
public:
    // The group words in display order; cards of any other word go to the last, "other".
    static constexpr const char* Groups[] = {"famu", "boupi", "qiege", "banyun"};
    static constexpr const char* OtherGroup = "other";

    Engine::Ref<Engine::UI::RectTransform> m_TopRoot;
    Engine::Ref<TopInfo> m_TopInfo;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Button> m_GetMoreBtn;
    Engine::Ref<Engine::Transform> m_Right;
    Engine::Ref<Engine::UI::Text> m_RightTitleText;
    Engine::Ref<Engine::Transform> m_RightScroll;
    Engine::Ref<Engine::GameObject> m_ManagerItem;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_TopRoot", m_TopRoot);
        v("m_TopInfo", m_TopInfo);
        v("m_CloseBtn", m_CloseBtn);
        v("m_GetMoreBtn", m_GetMoreBtn);
        v("m_Right", m_Right);
        v("m_RightTitleText", m_RightTitleText);
        v("m_RightScroll", m_RightScroll);
        v("m_ManagerItem", m_ManagerItem);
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
    void OnMMEvent(const PropChangeEvent& e) override;

    void RefreshShowManager();
    void InitManagerSortDic();
    ManualManagerItem* GetManagerItem();
    void CloseBtnOnClick();

    // The cards made so far, in the order shown; the ids of each group.
    const std::vector<Engine::Ref<ManualManagerItem>>& Cards() const { return managerItemList; }
    const OrderedMap<std::string, std::vector<int>>& Sorted() const { return managerSortDic; }

private:
    std::vector<Engine::Ref<ManualManagerItem>> managerItemList;
    OrderedMap<std::string, std::vector<int>> managerSortDic;
};

}  // namespace Brenlow::UI
