#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// Underlines a text with a second text of underscores 10 units below it, as wide as the text (rounded
// to whole underscores, plus one). Made once when it starts; call again after the text changed.
class TextUnderLine : public Engine::Component {
public:
    static constexpr float Drop = 10.0f;

    Engine::Ref<Engine::UI::Text> targetText;
    Engine::Ref<Engine::UI::Text> underlineText;  // made from the target's look when the template has none

    void CreatUnderLine();

    void Start() override { CreatUnderLine(); }

    template <class V>
    void Fields(V& v) {
        v("targetText", targetText);
        v("underlineText", underlineText);
    }
};

}  // namespace Brenlow::UI
