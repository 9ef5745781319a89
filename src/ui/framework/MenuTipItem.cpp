/*
 * Fills and animates one reusable tip strip. SetText sizes the strip from the fitted label, and
 * ShowTipAnim then plays the slide on it, keeping the running sequence in seq. When the sequence
 * completes it puts position and alpha back, so the next tip starts from the same state.
 */
#include "ui/framework/MenuTipItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using Engine::UI::RectTransform;

// The sequence's completion lambda captures this, so the sequence must not outlive the component.
void MenuTipItem::OnDestroy() {
    seq.Kill();
}

void MenuTipItem::SetText(const std::string& des, const std::string& coin, const Engine::Color& color) {
    Engine::UI::Image* strip = m_Self.Get();
    Engine::UI::Text* text = m_DesText.Get();
    if (strip) strip->SetColor(color);
    if (text) text->SetText(des);
    if (Engine::UI::Text* amount = m_CoinText.Get()) amount->SetText(coin);
    if (!text) return;
    // The font never grows back: later tips start from the size this one needed.
    while (text->preferredWidth() > maxWidth && text->fontSize() > 1) text->SetFontSize(text->fontSize() - 1);
    const float width = text->preferredWidth();
    text->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    // The strip follows the fitted label: a 200-wide description gives 200 + 270 = 470.
    if (strip)
        strip->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width + minWidth);
}

void MenuTipItem::ShowTipAnim(float startPoint, float endPoint, std::function<void()> complete) {
    Engine::UI::Image* strip = m_Self.Get();
    Engine::UI::CanvasGroup* group = m_CanvasGroup.Get();
    // Nothing can be animated, but the caller still waits for its callback, so it runs at once.
    if (!strip || !group) {
        if (complete) complete();
        return;
    }
    RectTransform* rect = strip->rectTransform();
    rect->SetAnchoredPosition({rect->anchoredPosition().x, startPoint});
    seq.Kill();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(gameObject());
    s.Append(Engine::Tweens::AnchorPosY(rect, 0.0f, 0.3f).SetEase(Engine::Ease::Flash));
    s.AppendInterval(1.0f);
    s.Append(Engine::Tweens::AnchorPosY(rect, endPoint, 0.4f).SetEase(Engine::Ease::Linear));
    s.Join(Engine::Tweens::Fade(group, 0.0f, 0.4f).SetEase(Engine::Ease::Linear));
    Engine::Ref<RectTransform> rectRef = rect;
    Engine::Ref<Engine::UI::CanvasGroup> groupRef = group;
    // The targets are held as Refs and looked up again, as they may be gone by now. complete runs
    // last, when the tip is already reset and hidden, so a caller may reuse it from there.
    s.OnComplete([this, rectRef, groupRef, startPoint, complete = std::move(complete)] {
        if (RectTransform* r = rectRef.Get()) r->SetAnchoredPosition({r->anchoredPosition().x, startPoint});
        if (Engine::UI::CanvasGroup* g = groupRef.Get()) g->SetAlpha(1.0f);
        gameObject()->SetActive(false);
        if (complete) complete();
    });
    seq = s;
}
