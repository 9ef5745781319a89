#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Measures how wide a long sample text lays out on one line.
class TextFiTest : public Engine::Component {
public:
    static constexpr const char* Sample =
        "中文 中文 中文水电费水电费多少发的说法 中文 中文 中文 中文水电费水电费 中文 中文 "
        "中文水电费水电费多少发的说法 "
        "中文 中文 中文 中文水电费水电费";

    Engine::Ref<Engine::UI::RectTransform> selfRT;
    Engine::Ref<Engine::UI::Text> text;
    float x = 0.0f, y = 0.0f;
    float totalW = 0.0f;
    int fontSize = 0;

    template <class V>
    void Fields(V& v) {
        v("selfRT", selfRT);
        v("text", text);
    }

    void Awake() override;
    void Start() override;
    // The preferred width of the whole text on one line, in the label's units.
    float CalcTextWidth(Engine::UI::Text& label);
};
