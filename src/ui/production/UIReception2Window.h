#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/BigNum.h"
#include "core/Debuger.h"
#include "core/IUpdateable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "save/SaveSets.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

struct OrderInfo;
class AutoOrder;
class OrderItem3;

// The reception (WindowID_Reception, template "UIReception2Window"), opened on one of two tabs by its
// ReceptionWindowContextData:
//   orders (openIndex 1)  one pooled row per order in production or finished, sorted by state and age,
//                         then the free order lines (a tap shows the reception) or the all-taken marker;
//                         the planks and strips in stock above; a finished order's button collects it;
//   auto order (other)    the sales manager's panel (AutoOrder).
// Slides in from below once the row template has loaded, hides the HUD's side and bottom while it lives,
// and rebuilds on the reception's requests. While the auto-order tab shows it looks once a second whether
// a rented manager's hour is up.
class UIReception2Window : public UIWindowBase,
                           public IWindowAnimation,
                           public IUpdateable,
                           public MMEventListener<AnimEndEvent>,
                           public MMEventListener<AnimStartEvent> {
public:
    Engine::Ref<Engine::GameObject> m_LeftBG;
    Engine::Ref<Engine::GameObject> m_RightBG;
    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Button> m_CloseBtn2;
    Engine::Ref<Engine::UI::Button> m_LeftBtn;
    Engine::Ref<Engine::UI::Button> m_RightBtn;
    Engine::Ref<Engine::UI::Text> m_PlankNumText;
    Engine::Ref<Engine::UI::Text> m_StripNumText;
    Engine::Ref<Engine::GameObject> m_ManualOrder;
    Engine::Ref<Engine::Transform> m_QueueScroll;
    Engine::Ref<Engine::UI::Button> m_EmptyBtn;
    Engine::Ref<Engine::UI::Text> m_EmptyBtnText;
    Engine::Ref<Engine::GameObject> m_Max;
    Engine::Ref<AutoOrder> autoOrder;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_LeftBG", m_LeftBG);
        v("m_RightBG", m_RightBG);
        v("m_Container", m_Container);
        v("m_CloseBtn", m_CloseBtn);
        v("m_CloseBtn2", m_CloseBtn2);
        v("m_LeftBtn", m_LeftBtn);
        v("m_RightBtn", m_RightBtn);
        v("m_PlankNumText", m_PlankNumText);
        v("m_StripNumText", m_StripNumText);
        v("m_ManualOrder", m_ManualOrder);
        v("m_QueueScroll", m_QueueScroll);
        v("m_EmptyBtn", m_EmptyBtn);
        v("m_EmptyBtnText", m_EmptyBtnText);
        v("m_Max", m_Max);
        v("autoOrder", autoOrder);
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
    void OnMMEvent(const AnimEndEvent& e) override;
    void OnMMEvent(const AnimStartEvent& e) override;

    void LoadComplete(const std::shared_ptr<Engine::GameObject>& res);
    // Collects a finished order: that order alone while two or more are finished, else all at once.
    void GetReward(OrderInfo& order);
    void RefreshOrderList();
    void LeftBtnOnClick();
    void RightBtnOnClick();
    void EmptyBtnOnClick();
    void CloseBtnOnClick();
    void ADRewardAction();
    void TempHireAction();

    // For tutorial highlights.
    Engine::UI::Button* GetCloseBtn() const { return m_CloseBtn.Get(); }
    Engine::Transform* GetFameTransform() const;

    const std::string& AreaID() const { return areaID; }
    bool OrdersTabShown() const { return left; }
    // Every row made so far, shown or hidden, in the order made.
    const std::vector<Engine::Ref<OrderItem3>>& Rows() const { return orderList; }
    OrderItem3* FirstOrder() const { return firstOrder.Get(); }
    // The row showing that order, when one does.
    OrderItem3* RowOf(const std::string& orderID) const;

    // ---- Shared with the older reception window ----
    // Grows the container by the native banner's height; the height added.
    static float AddBannerHeight(Engine::UI::RectTransform* container);
    // The planks and strips in the product storages.
    static std::pair<int, int> StockedGoods();
    // Tells a tutorial step that waits for the reception that its window has slid in.
    static void ReportShownToTutorial();
    // The first inactive row of the pool, or a new copy of the row template under parent (none, logged,
    // when the template has no Row).
    template <class Row>
    static Row* PooledRow(std::vector<Engine::Ref<Row>>& pool, const Engine::GameObject* res,
                          Engine::Transform* parent);
    // The shown row of an order in a pool, else none.
    template <class Row>
    static Row* ShownRow(const std::vector<Engine::Ref<Row>>& pool, const std::string& orderID);
    // The orders of the sets in the reception's order (OrderComparer).
    static std::vector<OrderInfo*> SortedOrders(std::initializer_list<OrderInfoSet*> sets);
    // A finished order paid on its own: the desk's collect request holding the kept copy of the order,
    // and the tip of the gold it paid.
    static void AnnounceOwnReward(const std::string& areaID, std::shared_ptr<OrderInfo> kept,
                                  const BigNum& gold);

private:
    OrderItem3* GetOrderItem();

    std::string areaID;
    int openIndex = 1;
    std::vector<Engine::Ref<OrderItem3>> orderList;
    std::function<void()> hideAction;
    Engine::TweenRef enterTwn;
    float windowY = 0.0f;
    float rectSizeY = 0.0f;
    float timer = 0.0f;
    bool isOver = false;
    Engine::Ref<OrderItem3> firstOrder;
    std::shared_ptr<Engine::GameObject> resObj;
    bool left = false;
};

template <class Row>
Row* UIReception2Window::ShownRow(const std::vector<Engine::Ref<Row>>& pool, const std::string& orderID) {
    for (const auto& row : pool)
        if (Row* r = row.Get(); r && r->gameObject()->activeSelf() && r->ID() == orderID) return r;
    return nullptr;
}

template <class Row>
Row* UIReception2Window::PooledRow(std::vector<Engine::Ref<Row>>& pool, const Engine::GameObject* res,
                                   Engine::Transform* parent) {
    for (const auto& row : pool)
        if (Row* r = row.Get(); r && !r->gameObject()->activeSelf()) return r;
    if (!res || !parent) return nullptr;
    Engine::GameObject* made = Engine::Object::Instantiate(res, parent);
    Row* row = made ? made->template GetComponent<Row>() : nullptr;
    if (!row) {
        Debuger::LogError("WindowID_Reception: the row template " + res->name() + " lacks its row component");
        return nullptr;
    }
    pool.push_back(row);
    return row;
}

}  // namespace Brenlow::UI
