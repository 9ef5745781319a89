#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Brenlow::HomeUI {

using OnPageViewChange = std::function<void(int)>;

// A horizontal page view over the scroll view on the same object: each child of the content is a page
// the size of the viewport, a drag past `limit` of a page turns one page, and with `autoPlay` the pages
// turn every `autoPlaySeconds`, from the last back to the first. Pages count from 1; the change callback
// gets the page counted from 0.
class PageView : public Engine::Component,
                 public Engine::UI::IBeginDragHandler,
                 public Engine::UI::IEndDragHandler {
public:
    float smooting = 5.0f;
    float limit = 0.3f;
    bool autoPlay = false;
    float autoPlaySeconds = 5.0f;

    bool interactable() const { return _interactable; }
    void interactable(bool value);

    void MoveLeft(bool loop);
    void MoveRight(bool loop);
    void SetSelectPage(int page);
    int GetSelectPage() const { return selectPage; }
    int TotalPage() const { return totalPage; }
    float TargetHorizontalPosition() const { return targetHorizontalPosition; }
    void SetOnPageViewChange(OnPageViewChange callback) { _onPageViewChange = std::move(callback); }

    void Awake() override;
    void Update() override;
    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("interactable", _interactable);
        v("smooting", smooting);
        v("limit", limit);
        v("autoPlay", autoPlay);
        v("autoPlaySeconds", autoPlaySeconds);
    }

private:
    void SetupPages();
    void Compute();

    bool _interactable = true;
    Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
    int totalPage = 0;
    int selectPage = 0;
    bool isDrag = false;
    float targetHorizontalPosition = 0.0f;
    Engine::Vector2 rectSize;
    OnPageViewChange _onPageViewChange;
    float count = 0.0f;
    int snapToken = 0;
};

}  // namespace Brenlow::HomeUI
