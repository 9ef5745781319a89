/*
 * Puts a sample text into a label in Awake and measures it in Start; that order matters, since the
 * width is taken from whatever the label then holds.
 */
#include "devtools/sandbox/TextFiTest.h"

#include <cmath>

#include "core/Debuger.h"

void TextFiTest::Awake() {
    if (Engine::UI::RectTransform* rt = selfRT.Get()) {
        x = rt->rect().x;
        y = rt->rect().y;
    }
    if (Engine::UI::Text* label = text.Get()) {
        fontSize = label->fontSize();
        label->SetText(Sample);
    }
}

void TextFiTest::Start() {
    if (Engine::UI::Text* label = text.Get()) totalW = CalcTextWidth(*label);
    Debuger::Log(std::to_string(std::sqrt(static_cast<double>(x * y))));
}

float TextFiTest::CalcTextWidth(Engine::UI::Text& label) {
    // Its length in characters: every byte that does not continue a UTF-8 sequence starts one.
    size_t characters = 0;
    // Continuation bytes have the top bits 10. The character 中 is E4 B8 AD: only E4 passes the
    // test, so it counts once.
    for (unsigned char c : label.text()) characters += (c & 0xC0) != 0x80;
    Debuger::Log(std::to_string(characters));
    const float width = label.preferredWidth();
    Debuger::Log("width = " + std::to_string(width));
    return width;
}
