/*
 * Keeps the page number and count while the ScrollRect does the moving. A page change, whether
 * from MoveLeft, MoveRight, SetSelectPage, auto play or a snap after a drag, sets selectPage and
 * goes through Compute, which clamps it, passes it to the scroll view and calls the change
 * callback. Update has SetupPages measure the pages, and until that has found a viewport with a
 * size, Compute does nothing.
 */
#include "ui/framework/homeui/PageView.h"

#include <algorithm>

#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Brenlow::HomeUI {

using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;

void PageView::Awake() {
    ScrollRect* scroll = gameObject()->GetComponent<ScrollRect>();
    if (!scroll || !scroll->enabled()) {
        Debuger::LogWarning("PageView Component Need Activity ScrollRect !");
        SetEnabled(false);
        return;
    }
    m_ScrollRect = scroll;
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetVertical(false);
    scroll->SetHorizontal(_interactable);
    // The scroll view glides to the page and decides a drag's page turn; the page view keeps the count.
    scroll->SetPaging(true);
    scroll->SetPageChangeShare(limit);
    scroll->SetPageSnapSpeed(smooting);
    snapToken = scroll->onPageSnapped().AddListener([this](int page) {
        // The scroll view counts pages from 0, selectPage from 1.
        selectPage = page + 1;
        Compute();
    });
    if (RectTransform* content = scroll->content()) {
        Engine::GameObject* go = content->gameObject();
        // Old layout components are removed before the new ones are added, so the content does not
        // end up with two of a kind.
        if (auto* fitter = go->GetComponent<Engine::UI::ContentSizeFitter>())
            Engine::Object::DestroyImmediate(fitter);
        if (auto* group = go->GetComponent<Engine::UI::HorizontalLayoutGroup>())
            Engine::Object::DestroyImmediate(group);
        auto* group = go->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        group->SetChildControlHeight(true);
        group->SetChildForceExpandHeight(true);
        // Widths are left to SetupPages, which makes each page as wide as the viewport; the fitter
        // then sizes the content to hold them all.
        group->SetChildControlWidth(false);
        group->SetChildForceExpandWidth(false);
        group->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
        auto* fitter = go->AddComponent<Engine::UI::ContentSizeFitter>();
        fitter->SetHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    }
}

void PageView::interactable(bool value) {
    _interactable = value;
    if (ScrollRect* scroll = m_ScrollRect.Get()) scroll->SetHorizontal(value);
}

void PageView::Update() {
    ScrollRect* scroll = m_ScrollRect.Get();
    if (!scroll) return;
    // Passed on each frame, so a change to either public field takes effect while running.
    scroll->SetPageChangeShare(limit);
    scroll->SetPageSnapSpeed(smooting);
    RectTransform* content = scroll->content();
    // Compares with the count last laid out, so a change in the number of pages is picked up.
    // While the viewport has no size the old count stays, and this tries again next frame.
    if (content && static_cast<int>(content->childCount()) != totalPage) SetupPages();
    if (autoPlay && totalPage > 0) {
        if (isDrag) {
            count = 0.0f;
        } else {
            count += Engine::Time::deltaTime();
            if (count >= autoPlaySeconds) {
                count = 0.0f;
                ++selectPage;
                // After page 3 of 3, 4 becomes 0, which Compute clamps to 1.
                if (selectPage > totalPage) selectPage = 0;
                Compute();
            }
        }
    }
}

void PageView::SetupPages() {
    ScrollRect* scroll = m_ScrollRect.Get();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    rectSize = scroll->viewRect()->rect().size();
    if (rectSize.x == 0.0f || rectSize.y == 0.0f) return;
    for (int i = 0; i < content->childCount(); ++i) {
        Engine::Transform* child = content->GetChild(i);
        child->gameObject()->SetActive(true);
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->SetSizeDelta(rectSize);
    }
    totalPage = content->childCount();
    Compute();
}

void PageView::Compute() {
    if (rectSize.x == 0.0f) return;
    const int page = totalPage == 0 ? 0 : std::clamp(selectPage, 1, totalPage);
    selectPage = page;
    // With pages 1000 wide, page 1 sits at 0 and page 3 at -2000.
    targetHorizontalPosition = rectSize.x * static_cast<float>(1 - page);
    if (ScrollRect* scroll = m_ScrollRect.Get()) scroll->SetPage(page - 1);
    if (_onPageViewChange) _onPageViewChange(page - 1);
}

void PageView::MoveLeft(bool loop) {
    ++selectPage;
    if (selectPage > totalPage && loop) selectPage = 0;
    Compute();
}

void PageView::MoveRight(bool loop) {
    --selectPage;
    if (selectPage < 0 && loop) selectPage = totalPage;
    Compute();
}

void PageView::SetSelectPage(int page) {
    // totalPage is 0 until the pages are set up, so a call before then is ignored.
    if (page < 1 || page > totalPage) return;
    selectPage = page;
    Compute();
}

void PageView::OnBeginDrag(Engine::UI::PointerEventData&) {
    isDrag = true;
}

void PageView::OnEndDrag(Engine::UI::PointerEventData&) {
    // The scroll view's own end of drag picks the page and reports it (onPageSnapped).
    isDrag = false;
}

}  // namespace Brenlow::HomeUI
