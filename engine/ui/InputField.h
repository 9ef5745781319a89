#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class Graphic;
class Text;

// A one-line text entry. A click focuses it; while focused it takes the typed text (Backspace deletes,
// Return ends the edit) and shows a blinking caret at the end. Editing ends with Return or when it loses
// focus (a press elsewhere); then its end-of-edit listeners get the text. The placeholder shows while
// the text is empty.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    InputField() = default;
    InputField(const InputField& other);

    const std::string& text() const { return text_; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);
    // Characters at most (0: no limit).
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t) { contentType_ = t; }
    // Caret blinks per second.
    float caretBlinkRate() const { return caretBlinkRate_; }
    void SetCaretBlinkRate(float r) { caretBlinkRate_ = r; }

    UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    // Appends what the content type and the limit allow.
    void Append(const std::string& typed);
    void Backspace();
    void UpdateLabel();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    float caretBlinkRate_ = 0.85f;
    bool focused_ = false;
    double focusTime_ = 0.0;
    bool caretShown_ = false;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
};

}  // namespace Engine::UI
