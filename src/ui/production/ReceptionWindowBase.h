#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
struct ReceptionWindowContextData;

// What the two reception windows (WindowID_Reception) share: opened for the reception area by its
// ReceptionWindowContextData, the window stays hidden until its row template is in, then slides in from
// below (the native banner's strip added to the panel) with the reception's looping sound; it counts the
// planks and strips in stock, pools its order rows under m_QueueScroll, and listens to the reception's
// requests and to the frame clock while it lives. Closing slides it out, runs hideAction when set, and
// destroys it.
//
//   class UIFooReception : public ReceptionWindowBase {
//       const char* RowTemplate() const override { return FooRow::Template; }
//       void ShowRows() override { /* PooledRow(rows, resObj.get(), m_QueueScroll.Get()) per order */ }
//   };
class ReceptionWindowBase : public UIWindowBase,
                            public IWindowAnimation,
                            public IUpdateable,
                            public MMEventListener<AnimEndEvent>,
                            public MMEventListener<AnimStartEvent> {
public:
    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Text> m_PlankNumText;
    Engine::Ref<Engine::UI::Text> m_StripNumText;
    Engine::Ref<Engine::Transform> m_QueueScroll;

    template <class V>
    void ReceptionFields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_CloseBtn", m_CloseBtn);
        v("m_PlankNumText", m_PlankNumText);
        v("m_StripNumText", m_StripNumText);
        v("m_QueueScroll", m_QueueScroll);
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

    // The row template is in: the rows are filled, the window shows and slides in.
    void LoadComplete(const std::shared_ptr<Engine::GameObject>& res);
    void CloseBtnOnClick();

    // For tutorial highlights.
    Engine::UI::Button* GetCloseBtn() const { return m_CloseBtn.Get(); }
    const std::string& AreaID() const { return areaID; }

protected:
    // The name of the row template the window asks for at every opening.
    virtual const char* RowTemplate() const = 0;
    // What the window takes of its record besides the area.
    virtual void TakeRecord(const ReceptionWindowContextData& /*record*/) {}
    // Fills the window once the row template is in, before it shows.
    virtual void ShowRows() = 0;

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

    std::string areaID;
    std::function<void()> hideAction;
    Engine::TweenRef enterTwn;
    float windowY = 0.0f;
    float rectSizeY = 0.0f;
    float timer = 0.0f;
    std::shared_ptr<Engine::GameObject> resObj;
};

template <class Row>
Row* ReceptionWindowBase::ShownRow(const std::vector<Engine::Ref<Row>>& pool, const std::string& orderID) {
    for (const auto& row : pool)
        if (Row* r = row.Get(); r && r->gameObject()->activeSelf() && r->ID() == orderID) return r;
    return nullptr;
}

template <class Row>
Row* ReceptionWindowBase::PooledRow(std::vector<Engine::Ref<Row>>& pool, const Engine::GameObject* res,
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
