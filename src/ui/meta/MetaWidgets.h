#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "lang/LangTextManager.h"

// Small steps the meta windows share: a part switched on or off, a label's text, a number read from a
// configuration text, and a text by key with its placeholder.
namespace Brenlow::UI::MetaWidgets {

inline void SetActive(Engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

inline void SetText(Engine::UI::Text* t, const std::string& text) {
    if (t) t->SetText(text);
}

// The whole text as an integer; none for an empty text or one with anything else in it.
inline std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

inline int IntOrZero(std::string_view text) {
    return ReadInt(text).value_or(0);
}

// The text of the key when the table holds it, else the placeholder.
inline std::string TextOr(const std::string& key, const char* placeholder) {
    return !key.empty() && LangTextManager::HasTextKey(key) ? LangTextManager::GetText(key) : placeholder;
}

}  // namespace Brenlow::UI::MetaWidgets
