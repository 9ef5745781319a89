/*
 * Lays out text, image and text in a row and scales the row down when it is too wide. Awake moves
 * the parts under a new "Shrink" child, so one scale acts on them all. Start then sets the anchors
 * and calls RealRefresh, whose positions count from the anchored side.
 */
#include "ui/framework/TITSizeFitter.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Brenlow::UI {

using Engine::UI::RectTransform;

std::span<const Engine::EnumName<AlignType>> EnumNames(AlignType) {
    // Static, so the returned span still points at live data.
    static constexpr std::array<Engine::EnumName<AlignType>, 3> names{
        {{"Left", AlignType::Left}, {"Right", AlignType::Right}, {"Center", AlignType::Center}}};
    return names;
}

namespace {
float Width(const Engine::Ref<RectTransform>& rt) {
    return rt ? rt->rect().width : 0.0f;
}
void SetX(const Engine::Ref<RectTransform>& rt, float x) {
    if (rt) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}
}  // namespace

void TITSizeFitter::Awake() {
    selfRT = gameObject()->GetComponent<RectTransform>();
    if (!selfRT) return;
    Engine::GameObject* go = Engine::GameObject::Create("Shrink", selfRT.Get());
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->SetLocalScale({1, 1, 1});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta(selfRT->rect().size());
    shrink = rt;
    // Passing true keeps each part where it stands in the world while its parent changes.
    for (const auto* part : {&text_l, &text_r, &img})
        if (RectTransform* p = part->Get()) p->SetParent(rt, true);
}

void TITSizeFitter::Start() {
    ChangeAnchors(align);
    RealRefresh();
}

void TITSizeFitter::ChangeAnchors(AlignType alignType) {
    // Center shares the Left anchor, since RealRefresh places both from the left.
    const Engine::Vector2 point = alignType == AlignType::Right ? rV : lV;
    for (const auto* part : {&shrink, &text_l, &text_r, &img})
        if (RectTransform* p = part->Get()) p->SetAnchors(point, point);
}

void TITSizeFitter::RealRefresh() {
    if (!selfRT || !shrink) return;
    // The widths read below must reflect the current texts, so their layout is rebuilt first.
    for (const auto* text : {&text_l, &text_r})
        if (RectTransform* t = text->Get()) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(t);
    maxW = selfRT->rect().width;
    const float ws = shrink->rect().width;
    const float wl = Width(text_l), wi = Width(img), wr = Width(text_r);
    // An unset part counts as width 0, but both gaps stay. Widths 100, 50 and 80 with space 10
    // need 250; in a maxW of 200 multiple becomes 0.8.
    const float e = wl + wi + wr + 2 * space;
    multiple = maxW < e ? maxW / e : 1.0f;
    shrink->SetLocalScale({multiple, multiple, multiple});
    if (align == AlignType::Right) {
        // Centres counted leftwards from the right edge; with those widths, -200, -115 and -40.
        SetX(text_l, -(wi + wr + wl / 2 + 2 * space));
        SetX(img, -(wr + wi / 2 + space));
        SetX(text_r, -wr / 2);
        SetX(shrink, -ws * multiple / 2);
        return;
    }
    SetX(text_l, wl / 2);
    SetX(img, wl + wi / 2 + space);
    SetX(text_r, wl + wi + wr / 2 + 2 * space);
    // Only a row that fits has room to centre: maxW 300, e 250 and ws 300 give 25 + 150 = 175. A
    // scaled row already fills the width and sits flush left.
    if (align == AlignType::Center && multiple == 1.0f)
        SetX(shrink, (maxW - e) / 2 + ws / 2);
    else
        SetX(shrink, ws * multiple / 2);
}

}  // namespace Brenlow::UI
