#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace UITest {

using namespace Engine;
using namespace Engine::UI;

// A UI object under `parent` with the given anchors, pivot, anchored position and size delta.
inline RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin = {0.5f, 0.5f},
                               Vector2 anchorMax = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f},
                               Vector2 anchored = {}, Vector2 sizeDelta = {100, 100}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(anchored);
    return rt;
}

inline void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

inline void ExpectVec(Vector2 actual, Vector2 expected, const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The element's rectangle in its parent's space (position of the lower-left corner and size).
inline Rect InParent(const RectTransform* rt) {
    const Rect r = rt->rect();
    const Vector3 p = rt->localPosition();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

}  // namespace UITest

#include "engine/core/InputScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace UITest {

// A 1080 x 1920 overlay canvas (the screen's size) with a raycaster; canvas units are screen pixels.
inline Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    canvas->FitToScreen(1080, 1920);
    return canvas;
}

// A plain graphic (a panel) of the given rectangle in screen pixels (lower-left corner and size) under a
// full-screen parent.
inline Graphic* MakePanel(const std::string& name, Transform* parent, Rect screen) {
    RectTransform* rt =
        MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, {screen.x, screen.y}, {screen.width, screen.height});
    return rt->gameObject()->AddComponent<Graphic>();
}

}  // namespace UITest
