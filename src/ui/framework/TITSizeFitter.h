#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/json/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Brenlow::UI {

enum class AlignType { Left = 0, Right = 1, Center = 2 };
std::span<const Engine::EnumName<AlignType>> EnumNames(AlignType);

// Lays out a row of text, icon and text (an order row's "cost [icon] 120"), `space` apart, at the left
// edge, the right edge or centred, and scales the row down as a whole when it is wider than the
// fitter. The three parts move under a child "Shrink" made at creation, which carries that scale.
class TITSizeFitter : public Engine::Component {
public:
    AlignType align = AlignType::Left;
    float space = 10.0f;
    Engine::Ref<Engine::UI::RectTransform> text_l;
    Engine::Ref<Engine::UI::RectTransform> img;
    Engine::Ref<Engine::UI::RectTransform> text_r;

    static constexpr Engine::Vector2 lV{0.0f, 0.5f};
    static constexpr Engine::Vector2 rV{1.0f, 0.5f};
    static constexpr Engine::Vector2 cV{0.5f, 0.5f};  // never applied: centring shifts from the left

    // After a window changed the row's texts or icon.
    void RefreshShow() { RealRefresh(); }
    void RealRefresh();
    // Anchors the parts at the right middle for Right, at the left middle otherwise.
    void ChangeAnchors(AlignType alignType);

    Engine::UI::RectTransform* Shrink() const { return shrink.Get(); }
    float Multiple() const { return multiple; }
    float MaxW() const { return maxW; }

    void Awake() override;
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("align", align);
        v("space", space);
        v("text_l", text_l);
        v("img", img);
        v("text_r", text_r);
    }

private:
    Engine::Ref<Engine::UI::RectTransform> selfRT;
    Engine::Ref<Engine::UI::RectTransform> shrink;
    float maxW = 0.0f;
    float multiple = 1.0f;
};

}  // namespace Brenlow::UI
