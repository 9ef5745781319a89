/*
 * Answers size questions about UI objects by reading their rect transform and, for fitted sizes,
 * the layout system. Every query first goes through RectOf, which logs a missing rect transform
 * and lets the query fall back to zeros. GetPreferredSize forces a layout pass before it measures,
 * while HandleSelfFittingAlongAxis measures the layout as it stands.
 */
#include "core/RectUtil.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::UI::RectTransform;

// A null object and an object without a rect transform end the same way: null, with `query` naming
// the caller in the log.
RectTransform* RectOf(const Engine::GameObject* go, const char* query) {
    RectTransform* rt = go ? RectTransform::Of(go) : nullptr;
    if (!rt) Engine::Log::Error(std::string("RectUtil.") + query + ": the object has no rect transform");
    return rt;
}

}  // namespace

Size RectUtil::GetRectSize(const Engine::GameObject* go) {
    const RectTransform* rt = RectOf(go, "GetRectSize");
    if (!rt) return Size(0.0f, 0.0f);
    const Engine::Rect r = rt->rect();
    return Size(r.width, r.height);
}

float RectUtil::GetScale(const Engine::GameObject* go) {
    const RectTransform* rt = RectOf(go, "GetScale");
    return rt ? rt->localScale().x : 0.0f;
}

Engine::Vector2 RectUtil::GetPreferredSize(Engine::GameObject* go) {
    RectTransform* rt = RectOf(go, "GetPreferredSize");
    if (!rt) return {};
    // The rebuild must come before both measurements, or they would describe the layout from
    // before the latest changes.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    return {HandleSelfFittingAlongAxis(0, go), HandleSelfFittingAlongAxis(1, go)};
}

float RectUtil::HandleSelfFittingAlongAxis(int axis, const Engine::GameObject* go) {
    const RectTransform* rt = RectOf(go, "HandleSelfFittingAlongAxis");
    // RectOf answers null for a null object, so past this line `go` can be used. A wrong axis
    // gives 0 without a log entry.
    if (!rt || (axis != 0 && axis != 1)) return 0.0f;
    using Fit = Engine::UI::ContentSizeFitter::FitMode;
    const auto* fitter = go->GetComponent<Engine::UI::ContentSizeFitter>();
    // No fitter counts as Unconstrained, which is measured like a preferred fit; MinSize alone
    // selects the layout minimum.
    const Fit mode = !fitter     ? Fit::Unconstrained
                     : axis == 0 ? fitter->horizontalFit()
                                 : fitter->verticalFit();
    return mode == Fit::MinSize ? Engine::UI::LayoutUtility::GetMinSize(rt, axis)
                                : Engine::UI::LayoutUtility::GetPreferredSize(rt, axis);
}
