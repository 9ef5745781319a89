/*
 * Holds text settings and lays them out only when a result is asked for, caching the layout and
 * the preferred sizes. The setters go through Assign and Changed, so setting an equal value costs
 * no new layout. The const getters layout(), preferredWidth() and preferredHeight() first call
 * FollowLanguage and then recompute only what is stale. Draw emits the glyphs of layout() into the
 * canvas's list.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"

namespace Engine::UI {

namespace {
template <class T>
bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

Text::Text() {
    settings_.fontSize = static_cast<float>(fontSize_);
}

Text::Text(const Text& other)
    : MaskableGraphic(other), settings_(other.settings_), fontSize_(other.fontSize_) {}

void Text::Changed(bool layoutToo) {
    laidOutValid_ = false;
    // -1 marks a size as not measured; the getters test for a value below 0.
    preferredWidth_ = -1.0f;
    preferredHeight_ = -1.0f;
    SetVerticesDirty();
    if (layoutToo) SetLayoutDirty();
}

void Text::SetText(const std::string& text) {
    if (Assign(settings_.text, text)) Changed();
}
void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (Assign(fontSize_, size)) {
        settings_.fontSize = static_cast<float>(size);
        Changed();
    }
}
void Text::SetFontStyle(FontStyle style) {
    if (Assign(settings_.fontStyle, style)) Changed();
}
void Text::SetAlignment(TextAnchor anchor) {
    // Alignment moves the lines within the rectangle without changing the preferred size, so the
    // layout is not marked dirty.
    if (Assign(settings_.alignment, anchor)) Changed(false);
}
void Text::SetSupportRichText(bool on) {
    if (Assign(settings_.richText, on)) Changed();
}
void Text::SetLineSpacing(float spacing) {
    if (Assign(settings_.lineSpacing, spacing)) Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (Assign(settings_.horizontalOverflow, mode)) Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (Assign(settings_.verticalOverflow, mode)) Changed();
}
void Text::SetResizeTextForBestFit(bool on) {
    if (Assign(settings_.bestFit, on)) Changed();
}
void Text::SetResizeTextMinSize(int size) {
    if (Assign(settings_.minSize, size)) Changed();
}
void Text::SetResizeTextMaxSize(int size) {
    if (Assign(settings_.maxSize, size)) Changed();
}
void Text::SetLanguage(const std::string& language) {
    if (Assign(settings_.language, language)) Changed();
}

Vector2 Text::Extents() const {
    const RectTransform* rt = rectTransform();
    const Vector2 size = rt ? rt->rect().size() : Vector2{};
    return {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

void Text::FollowLanguage() const {
    if (laidOutEpoch_ == TextLayout::languageEpoch()) return;
    // The epoch is noted before the language test, so a text with its own language keeps its
    // caches and skips this work until the next change. Only texts without one are measured and
    // laid out again.
    laidOutEpoch_ = TextLayout::languageEpoch();
    if (!settings_.language.empty()) return;
    laidOutValid_ = false;
    preferredWidth_ = -1.0f;
    preferredHeight_ = -1.0f;
}

const TextLayoutResult& Text::layout() const {
    FollowLanguage();
    const Vector2 extents = Extents();
    if (!laidOutValid_ || extents != laidOutIn_) {
        TextSettings s = settings_;
        s.extents = extents;
        TextLayout::Layout(s, layout_);
        laidOutIn_ = extents;
        laidOutValid_ = true;
        // glyphs_ goes to TextDraw::Emit together with the layout, so it is reset whenever the
        // layout is replaced.
        glyphs_.Reset();
    }
    return layout_;
}

float Text::preferredWidth() const {
    FollowLanguage();
    if (preferredWidth_ < 0.0f) {
        TextSettings s = settings_;
        s.bestFit = false;
        preferredWidth_ = TextLayout::PreferredWidth(s);
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    FollowLanguage();
    const float width = Extents().x;
    // Wrapping makes the height depend on the width, so a height measured at 200 wide is measured
    // again at 150; a change of the rectangle's height alone keeps it.
    if (preferredHeight_ < 0.0f || width != heightForWidth_) {
        TextSettings s = settings_;
        s.extents = {width, 0.0f};
        s.bestFit = false;
        preferredHeight_ = TextLayout::PreferredHeight(s);
        heightForWidth_ = width;
    }
    return preferredHeight_;
}

void Text::OnRectTransformDimensionsChange() {
    Graphic::OnRectTransformDimensionsChange();
    // The preferred sizes stay: the width ignores the rectangle, and preferredHeight checks the
    // width itself.
    laidOutValid_ = false;
}

void Text::Draw(UIDrawContext& ctx) {
    const TextLayoutResult& l = layout();
    if (l.glyphs.empty()) return;
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    // Layout space: origin at the rectangle's top-left corner, y down.
    const Affine2D layoutToLocal{1.0f, 0.0f, 0.0f, -1.0f, r.x, r.yMax()};
    // With the rectangle's left at -50 and its top at 20, layout point (10, 5) becomes (-40, 15)
    // in local space.
    const Affine2D toPixels =
        ctx.worldToPixels * Affine2D::FromMatrix(transform()->localToWorldMatrix()) * layoutToLocal;
    Color c = color() * rendererColor();
    c.a *= ctx.alpha;
    if (c.a <= 0.0f) return;
    TextDraw::Emit(ctx.list, l, toPixels, c, ctx.clip,
                   static_cast<uint8_t>(Mathf::Clamp01(greyFactor()) * 255.0f + 0.5f), glyphs_);
}

}  // namespace Engine::UI
