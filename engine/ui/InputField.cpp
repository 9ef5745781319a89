#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/text/RichText.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

namespace {

bool Allowed(InputField::ContentType type, char32_t c, const std::u32string& current) {
    switch (type) {
        case InputField::ContentType::Standard:
            return c >= 0x20 && c != 0x7F;
        case InputField::ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case InputField::ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
                   ((c == '.' || c == ',') && current.find(U'.') == std::u32string::npos &&
                    current.find(U',') == std::u32string::npos);
        case InputField::ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

}  // namespace

InputField::InputField(const InputField& other)
    : Selectable(other),
      text_(other.text_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      caretBlinkRate_(other.caretBlinkRate_) {}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    if (characterLimit_ > 0) {
        std::u32string chars = RichText::DecodeUtf8(text_);
        if (static_cast<int>(chars.size()) > characterLimit_) {
            chars.resize(static_cast<size_t>(characterLimit_));
            Set(RichText::EncodeUtf8(chars), true);
        }
    }
}

void InputField::Set(std::string text, bool notify) {
    if (characterLimit_ > 0) {
        std::u32string chars = RichText::DecodeUtf8(text);
        if (static_cast<int>(chars.size()) > characterLimit_) {
            chars.resize(static_cast<size_t>(characterLimit_));
            text = RichText::EncodeUtf8(chars);
        }
    }
    if (text == text_) return;
    text_ = std::move(text);
    UpdateLabel();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::Append(const std::string& typed) {
    std::u32string current = RichText::DecodeUtf8(text_);
    bool changed = false;
    for (char32_t c : RichText::DecodeUtf8(typed)) {
        if (characterLimit_ > 0 && static_cast<int>(current.size()) >= characterLimit_) break;
        if (!Allowed(contentType_, c, current)) continue;
        current.push_back(c);
        changed = true;
    }
    if (changed) Set(RichText::EncodeUtf8(current), true);
}

void InputField::Backspace() {
    std::u32string current = RichText::DecodeUtf8(text_);
    if (current.empty()) return;
    current.pop_back();
    Set(RichText::EncodeUtf8(current), true);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.Get()) {
        // Typed text is shown as typed: markup stays visible.
        t->SetSupportRichText(false);
        t->SetText(caretShown_ ? text_ + "|" : text_);
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());  // OnSelect focuses it
    if (!focused_) {
        focused_ = true;
        focusTime_ = Time::unscaledTime();
        UpdateLabel();
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    caretShown_ = false;
    UpdateLabel();
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData&) {
    if (!focused_ && IsActive() && IsInteractable()) {
        focused_ = true;
        focusTime_ = Time::unscaledTime();
        UpdateLabel();
    }
}

void InputField::OnDeselect(BaseEventData&) {
    DeactivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) return;
    if (!Input::inputString().empty()) Append(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        if (EventSystem* es = EventSystem::Find(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

void InputField::LateUpdate() {
    bool shown = false;
    if (focused_) {
        if (caretBlinkRate_ <= 0.0f) {
            shown = true;
        } else {
            const double phase = (Time::unscaledTime() - focusTime_) * caretBlinkRate_;
            shown = phase - std::floor(phase) < 0.5;
        }
    }
    if (shown != caretShown_) {
        caretShown_ = shown;
        UpdateLabel();
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    if (EventSystem* es = EventSystem::Find(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace Engine::UI
