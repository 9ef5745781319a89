/*
 * Scrolls a content rectangle inside a view by writing the content's anchored position.
 * UpdateBounds measures both in the view's local space, and CalculateOffset works from those
 * stored bounds, so they must be current before it is called. Drags and the wheel move the content
 * directly; LateUpdate then adds the spring back, the inertia or the glide to a page, tracks the
 * velocity of a drag and reports changes. With paging on, the end of a drag only chooses the page,
 * and LateUpdate brings the content there.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/private/UISystem.h"

namespace Engine::UI {

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
Vector2 Min(const Rect& r) {
    return r.min();
}
Vector2 Max(const Rect& r) {
    return r.max();
}
}  // namespace

// Copies the settings only; the velocity, the drag in progress, the current page and the measured
// bounds are not carried over.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_),
      paging_(other.paging_),
      pageChangeShare_(other.pageChangeShare_),
      pageSnapSpeed_(other.pageSnapSpeed_) {}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return rectTransform();
}

// Runs queued layouts now, so that the bounds are not measured from outdated sizes. The check for
// a rebuild in progress keeps a call made from within a layout pass from starting another one.
void ScrollRect::EnsureLayoutHasRebuilt() {
    UISystem* ui = UISystem::Find();
    if (ui && !ui->isRebuildingLayout() && ui->hasQueuedLayouts()) ui->PerformUpdate();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* content = content_.Get();
    viewBounds_ = view ? view->rect() : Rect{};
    if (!view || !content) {
        contentBounds_ = {};
        return;
    }
    const auto corners = content->GetWorldCorners();
    // Starts inside out, so that the first corner replaces both limits.
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    for (const Vector3& c : corners) {
        const Vector2 p = view->InverseTransformPoint(c).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around the content's pivot, so it
    // rests where its pivot says (a short list stays at the top).
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Get(viewBounds_.size(), axis) - Get(size, axis);
        if (excess > 0.0f) {
            // Grows the bounds away from the pivot. With a view from 0 to 100 and content from 60
            // to 100 with pivot y 1, the excess is 60 and the centre moves from 80 to 50, giving 0
            // to 100 with the top edge unmoved.
            At(centre, axis) -= excess * (Get(pivot, axis) - 0.5f);
            At(size, axis) = Get(viewBounds_.size(), axis);
        }
    }
    contentBounds_ = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// The correction to add to a move of `delta` so that the content still covers the view. With a
// view from 0 to 100 and content from 0 to 300, a move of 20 opens a gap on the left and gives
// -20; a move of -250 puts the right edge at 50 and gives 50. The small tolerance ignores rounding
// noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 lo = Min(contentBounds_), hi = Max(contentBounds_);
    if (horizontal_) {
        lo.x += delta.x;
        hi.x += delta.x;
        const float maxOffset = viewBounds_.xMax() - hi.x;
        const float minOffset = viewBounds_.xMin() - lo.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        lo.y += delta.y;
        hi.y += delta.y;
        const float maxOffset = viewBounds_.yMax() - hi.y;
        const float minOffset = viewBounds_.yMin() - lo.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Turns the distance pulled past the edge into the distance shown, which grows ever more slowly
// and stays below the view size. A pull of 100 in a view of 100 shows about 35.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        // The stored bounds moved with the content, so they are measured again for whoever reads
        // them next.
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !content_.Get()) return;
    UpdateBounds();
    pointerStartLocalCursor_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !IsActive() || !content_.Get()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    UpdateBounds();
    // Counted from the start of the drag, not from the last event, so the rubber band's resistance
    // does not add up from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds were measured at the current position, so the move passed in has to be relative
    // to it.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (Get(offset, axis) != 0.0f)
                At(position, axis) -= RubberDelta(Get(offset, axis), Get(viewBounds_.size(), axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    const bool wasDragging = dragging_;
    dragging_ = false;
    // An end without a begun drag must not change the page.
    if (paging_ && wasDragging) EndDragOnPages();
}

float ScrollRect::pageSize() {
    UpdateBounds();
    return Get(viewBounds_.size(), PagingAxis());
}

int ScrollRect::pageCount() {
    if (!content_.Get()) return 0;
    EnsureLayoutHasRebuilt();
    const float size = pageSize();
    if (size <= 0.0f) return 0;
    const float length = Get(contentBounds_.size(), PagingAxis());
    // The tolerance keeps rounding from adding a page: a length of 300.03 with pages of 100 still
    // gives 3, while 250 gives 3 because the last page may be partly filled.
    return std::max(1, static_cast<int>(std::ceil(length / size - 0.001f)));
}

// Only stores the clamped page; the content moves there in LateUpdate while paging is on and no
// drag is running.
void ScrollRect::SetPage(int page) {
    const int count = pageCount();
    page_ = count == 0 ? 0 : std::clamp(page, 0, count - 1);
}

float ScrollRect::PagePosition(int page) {
    RectTransform* content = content_.Get();
    if (!content) return 0.0f;
    UpdateBounds();
    const int axis = PagingAxis();
    const float size = Get(viewBounds_.size(), axis);
    // Page 0 puts the content's left edge on the view's left edge (its top edge on the view's top edge).
    const float offset = axis == 0 ? (viewBounds_.xMin() - page * size) - contentBounds_.xMin()
                                   : (viewBounds_.yMax() + page * size) - contentBounds_.yMax();
    // The offset is how far the content still has to move. With the view's left edge at 0, pages
    // of 100 and the content's left edge at -150, page 2 wants -200, so the offset is -50.
    return Get(content->anchoredPosition(), axis) + offset;
}

void ScrollRect::EndDragOnPages() {
    RectTransform* content = content_.Get();
    const float size = pageSize();
    if (!content || size <= 0.0f) return;
    const int axis = PagingAxis();
    const float d = PagePosition(page_) - Get(content->anchoredPosition(), axis);
    // However far the drag went, it turns one page at most, and SetPage stops at both ends. A
    // shorter drag keeps the page, and the content glides back.
    if (std::fabs(d) > size * pageChangeShare_) {
        // Content left of (below) its page: the finger pulled the next page in.
        const bool towardsNext = axis == 0 ? d > 0.0f : d < 0.0f;
        SetPage(page_ + (towardsNext ? 1 : -1));
    }
    velocity_ = {};
    // Invoked after each paged drag, even if the page stayed the same, and before the glide has
    // arrived.
    onPageSnapped_.Invoke(page_);
}

void ScrollRect::GlideToPage(float dt) {
    RectTransform* content = content_.Get();
    velocity_ = {};
    if (!content || pageCount() == 0) return;
    const int axis = PagingAxis();
    Vector2 position = content->anchoredPosition();
    const float target = PagePosition(page_);
    const float from = Get(position, axis);
    const float t = std::clamp(dt * pageSnapSpeed_, 0.0f, 1.0f);
    // Covers a share of the remaining way each frame: with speed 10 and dt 0.02, a gap of 50
    // shrinks by 10. Since shares alone would never quite arrive, the last 0.01 is skipped;
    // clamping t prevents overshoot in a long frame.
    At(position, axis) = std::fabs(target - from) < 0.01f ? target : from + (target - from) * t;
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content_.Get()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Wheel up shows what is above: the content moves down.
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    if (vertical_ && !horizontal_) {
        // A view that scrolls along one axis takes the stronger of the two wheel directions, so a
        // sideways wheel also moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may leave its limits here; LateUpdate pulls it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    // With no move given, this is how far the content is out of its limits right now.
    const Vector2 offset = CalculateOffset({});
    if (paging_ && !dragging_) {
        GlideToPage(dt);
    } else if (dt > 0.0f && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            // While an axis is out of its limits the spring replaces inertia on it. SmoothDamp
            // updates `v`, so a throw past the edge runs smoothly into the return. A recent wheel
            // step triples the smoothing time.
            if (movementType_ == MovementType::Elastic && Get(offset, axis) != 0.0f) {
                const float smooth = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                const float from = Get(position, axis);
                At(position, axis) = Mathf::SmoothDamp(from, from + Get(offset, axis), v, smooth,
                                                       std::numeric_limits<float>::infinity(), dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (inertia_) {
                // The rate is the share of velocity left after one second, whatever the frame
                // rate: with rate 0.25 and dt 0.5, a velocity of 200 falls to 100 and moves the
                // content by 50. Below 1 it is set to zero, as the decay alone would not end.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                At(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            position += CalculateOffset(position - content->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && !paging_ && dt > 0.0f) {
        // Needs last frame's `prevPosition_`, so it has to come before the update below. Blending
        // (0.2 at dt 0.02) keeps a single uneven frame from deciding the speed at release.
        const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        content->anchoredPosition() != prevPosition_) {
        onValueChanged_.Invoke(normalizedPosition());
        prevPosition_ = content->anchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
    }
    scrolling_ = false;
}

Vector2 ScrollRect::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPositionOnAxis(p.x, 0);
    SetNormalizedPositionOnAxis(p.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    const float hidden = contentBounds_.width - viewBounds_.width;
    // Nothing is hidden, so the division is avoided and the result is one end or the other.
    if (hidden <= 0.001f) return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
    return (viewBounds_.xMin() - contentBounds_.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    const float hidden = contentBounds_.height - viewBounds_.height;
    if (hidden <= 0.001f) return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
    // 0 is the bottom and 1 the top: with a view from 0 to 100 and content from -200 to 100, the
    // result is 200 / 200 = 1.
    return (viewBounds_.yMin() - contentBounds_.yMin()) / hidden;
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = Get(contentBounds_.size(), axis) - Get(viewBounds_.size(), axis);
    // The inverse of the getters: with the view starting at 0 and 200 hidden, 0.25 puts the
    // content's lower edge at -50. Values outside 0 to 1 are not clamped.
    const float wantedMin = Get(viewBounds_.min(), axis) - value * hidden;
    const float shift = wantedMin - Get(contentBounds_.min(), axis);
    Vector2 pos = content->anchoredPosition();
    if (std::fabs(shift) > 0.01f) {
        At(pos, axis) += shift;
        // Written directly, so this also works on an axis that is closed to scrolling. The
        // velocity is cleared so that inertia does not carry the content away from the requested
        // place.
        content->SetAnchoredPosition(pos);
        At(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnEnable() {
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Otherwise the first LateUpdate would compare against a position from before the component
    // was enabled.
    if (RectTransform* c = content_.Get()) prevPosition_ = c->anchoredPosition();
}

// Ends a running drag, so further OnDrag calls are ignored until a new drag begins.
void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

}  // namespace Engine::UI
