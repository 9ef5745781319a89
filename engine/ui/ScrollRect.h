#pragma once

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class RectTransform;

// A view onto a larger content: dragging (or the wheel) moves the content inside the viewport, along the
// enabled axes. Past its edges the content follows the finger with a rubber band and springs back
// (elastic), stops at the edges (clamped) or goes anywhere (unrestricted). After a drag the content
// glides on with the drag's speed, slowing by the deceleration rate (the part of the speed left after
// one second). Derived views may take over the drag handlers and call these for the usual behaviour.
//
// Paging: the content rests on whole pages, each the view's size, along the scrolling axis (horizontal
// when it is on, else vertical; page 0 shows the content's left or top end). A drag that ends more than
// `pageChangeShare` of a page away from the current page turns one page that way, a shorter one snaps
// back; between drags the content glides to its page, covering `pageSnapSpeed` x the frame time of the
// distance left in each frame, and has no inertia of its own.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* rt) { content_ = rt; }
    // The visible area; the view's own rectangle when none.
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* rt) { viewport_ = rt; }
    RectTransform* viewRect() const;

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    // Seconds the content takes to spring back.
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    // Canvas units per wheel notch.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

    // Content units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }

    UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    bool paging() const { return paging_; }
    void SetPaging(bool on) { paging_ = on; }
    float pageChangeShare() const { return pageChangeShare_; }
    void SetPageChangeShare(float share) { pageChangeShare_ = share; }
    float pageSnapSpeed() const { return pageSnapSpeed_; }
    void SetPageSnapSpeed(float speed) { pageSnapSpeed_ = speed; }
    // The view's length along the paging axis.
    float pageSize();
    // The content's length over the page size, rounded up; 0 without content or with an empty view.
    int pageCount();
    int currentPage() const { return page_; }
    // Makes `page` (kept within the pages) the one the content glides to.
    void SetPage(int page);
    // The content's anchored position along the paging axis when it shows `page`.
    float PagePosition(int page);
    // After a drag ends while paging, with the page it settles on (turned or not).
    UIEvent<int>& onPageSnapped() { return onPageSnapped_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Sets the content's anchored position along the enabled axes.
    virtual void SetContentAnchoredPosition(Vector2 position);
    void UpdateBounds();
    // How far the content must move (with `delta` added) to be back within the view; zero when it is.
    Vector2 CalculateOffset(Vector2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);
    Rect viewBounds() const { return viewBounds_; }
    Rect contentBounds() const { return contentBounds_; }

private:
    void SetNormalizedPositionOnAxis(float value, int axis);
    void EnsureLayoutHasRebuilt();
    int PagingAxis() const { return horizontal_ || !vertical_ ? 0 : 1; }
    void EndDragOnPages();
    void GlideToPage(float dt);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 30.0f;
    bool paging_ = false;
    float pageChangeShare_ = 0.3f;
    float pageSnapSpeed_ = 5.0f;
    int page_ = 0;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Rect viewBounds_, contentBounds_;
    Rect prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    UIEvent<Vector2> onValueChanged_;
    UIEvent<int> onPageSnapped_;
};

}  // namespace Engine::UI
