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

Text::Text() { settings_.fontSize = static_cast<float>(fontSize_); }

Text::Text(const Text& other) : MaskableGraphic(other), settings_(other.settings_), fontSize_(other.fontSize_) {}

void Text::Changed(bool layoutToo) {
    laidOutValid_ = false;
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

TextSettings Text::Settings() const {
    TextSettings s = settings_;
    const RectTransform* rt = rectTransform();
    const Vector2 size = rt ? rt->rect().size() : Vector2{};
    s.extents = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    return s;
}

const TextLayoutResult& Text::layout() const {
    const TextSettings s = Settings();
    if (!laidOutValid_ || !(s == laidOut_)) {
        TextLayout::Layout(s, layout_);
        laidOut_ = s;
        laidOutValid_ = true;
        glyphs_.Reset();
    }
    return layout_;
}

float Text::preferredWidth() const {
    TextSettings s = settings_;
    s.extents = {};
    s.bestFit = false;
    if (preferredWidth_ < 0.0f || !(s == widthFor_)) {
        preferredWidth_ = TextLayout::PreferredWidth(s);
        widthFor_ = s;
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    TextSettings s = Settings();
    s.extents.y = 0.0f;
    s.bestFit = false;
    if (preferredHeight_ < 0.0f || !(s == heightFor_)) {
        preferredHeight_ = TextLayout::PreferredHeight(s);
        heightFor_ = s;
    }
    return preferredHeight_;
}

void Text::OnRectTransformDimensionsChange() {
    Graphic::OnRectTransformDimensionsChange();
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
    const Affine2D toPixels = ctx.worldToPixels * Affine2D::FromMatrix(transform()->localToWorldMatrix()) * layoutToLocal;
    Color c = color() * rendererColor();
    c.a *= ctx.alpha;
    if (c.a <= 0.0f) return;
    TextDraw::Emit(ctx.list, l, toPixels, c, ctx.clip,
                   static_cast<uint8_t>(Mathf::Clamp01(greyFactor()) * 255.0f + 0.5f), glyphs_);
}

}  // namespace Engine::UI
