/*
 * Queues labels and buttons as they are asked for and draws them through one render overlay. The
 * static calls append items to a service kept by the runtime; its early-update step empties the
 * queue, and its overlay callback lays out and emits whatever has been added since. Button clicks
 * are decided inside the call itself, from the press position that the early-update step recorded,
 * so drawing plays no part in them. Without a runtime the calls queue nothing and return false or
 * 0.
 */
#include "engine/ui/GUI.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/TextDraw.h"

namespace Engine::UI {

namespace {

constexpr int kGuiOverlayOrder = 1000;  // above the canvases
constexpr Color kButtonColor{0.25f, 0.25f, 0.25f, 0.85f};

// The frame's queued items, drawn by a render overlay and cleared when the next frame starts.
class GUISystem : public RuntimeService {
public:
    struct Item {
        Rect position;
        std::string text;
        GUIStyle style;
        bool box = false;
    };

    // Both callbacks capture this, so they must be taken back before the object goes; the two
    // tokens are kept for that.
    GUISystem() {
        token_ = Runtime::Current().AddSystem(FramePhase::EarlyUpdate, [this] { BeginFrame(); });
        overlay_ = RenderSystem::Get().AddOverlay(
            kGuiOverlayOrder, [this](DrawList& list, const RectInt& screen) { Draw(list, screen); });
    }
    ~GUISystem() override {
        // The runtime or the render system may already be gone at teardown, so each is checked
        // before it is used.
        if (!Runtime::Exists()) return;
        Runtime::Current().RemoveSystem(token_);
        if (RenderSystem* rs = RenderSystem::Find()) rs->RemoveOverlay(overlay_);
    }

    static GUISystem& Get() { return Runtime::Current().Service<GUISystem>(); }

    void Add(Item item) { items_.push_back(std::move(item)); }
    void Discard() { items_.clear(); }
    int count() const { return static_cast<int>(items_.size()); }

    // The primary pointer in GUI coordinates (y down).
    static Vector2 Pointer() {
        const Vector2 m = Input::mousePosition();
        // Input has y up: on a screen 1080 high, a mouse y of 1000 becomes 80 here.
        return {m.x, static_cast<float>(Screen::height()) - m.y};
    }
    // Both ends of the press are tested against the rectangle passed in now, so a press that began
    // outside and slid in does not count.
    bool Clicked(const Rect& r) const {
        if (!Input::GetMouseButtonUp(0) || !pressed_) return false;
        return Inside(r, pressedAt_) && Inside(r, Pointer());
    }

private:
    static bool Inside(const Rect& r, Vector2 p) { return r.Contains(p); }

    void BeginFrame() {
        items_.clear();
        if (Input::GetMouseButtonDown(0)) {
            pressedAt_ = Pointer();
            pressed_ = true;
        } else if (!Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) {
            // The flag outlives the release frame, because Clicked still needs it then; it drops
            // in the first frame with the button neither held nor just released.
            pressed_ = false;
        }
    }

    void Draw(DrawList& list, const RectInt& screen) {
        for (const Item& item : items_) {
            if (item.box) {
                // The box goes into the list before its text, so the label lies over it.
                DrawItem box;
                box.kind = DrawKind::Rect;
                box.clip = screen;
                box.color = PremultipliedRGBA(kButtonColor);
                box.x0 = item.position.x;
                box.y0 = item.position.y;
                box.x1 = item.position.xMax();
                box.y1 = item.position.yMax();
                list.AddRect(box);
            }
            if (item.text.empty()) continue;
            TextSettings s;
            s.text = item.text;
            s.fontSize = static_cast<float>(item.style.fontSize > 0 ? item.style.fontSize : 14);
            s.fontStyle = item.style.fontStyle;
            s.alignment = item.style.alignment;
            s.richText = item.style.richText;
            s.horizontalOverflow =
                item.style.wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
            s.verticalOverflow = VerticalWrapMode::Overflow;
            // Negative sizes become 0, which lays the text out without a limit on that axis.
            s.extents = {std::max(0.0f, item.position.width), std::max(0.0f, item.position.height)};
            TextLayout::Layout(s, layout_);
            GlyphQuads glyphs;
            const Affine2D toPixels{1.0f, 0.0f, 0.0f, 1.0f, item.position.x, item.position.y};
            TextDraw::Emit(list, layout_, toPixels, item.style.normal.textColor, screen, 0, glyphs);
        }
    }

    int token_ = 0;
    int overlay_ = 0;
    std::vector<Item> items_;
    TextLayoutResult layout_;
    Vector2 pressedAt_;
    bool pressed_ = false;
};

}  // namespace

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    if (!Runtime::Exists()) return;
    GUISystem::Get().Add({position, text, style, false});
}

bool GUI::Button(const Rect& position, const std::string& text, const GUIStyle& style) {
    if (!Runtime::Exists()) return false;
    // The caller's style is const and may be shared, so the alignment is overridden on a copy.
    GUIStyle centred = style;
    centred.alignment = TextAnchor::MiddleCenter;
    GUISystem& gui = GUISystem::Get();
    gui.Add({position, text, centred, true});
    return gui.Clicked(position);
}

int GUI::queuedCount() {
    return Runtime::Exists() ? GUISystem::Get().count() : 0;
}

void GUI::DiscardQueued() {
    if (Runtime::Exists()) GUISystem::Get().Discard();
}

}  // namespace Engine::UI
