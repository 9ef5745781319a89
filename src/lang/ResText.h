#pragma once

#include <string>

#include "engine/core/Component.h"
#include "lang/OnLangCallback.h"

namespace Engine {
class TextMesh;
namespace UI {
class Text;
}
}  // namespace Engine

// Shows the text of one key on the label of its object, and shows it again on every language change
// while enabled. It writes the UI text when the object has one, else the world text mesh. An empty key
// leaves the label's own text as it is.
//
//   label->gameObject()->AddComponent<ResText>()->SetLabelKey(LangTextKey::ui_setting_title);
class ResText : public Engine::Component, public OnLangCallback {
public:
    std::string ResName;  // the text key; set in the template or by SetLabelKey

    ResText() = default;
    // A copy keeps the key and finds its own label when it wakes.
    ResText(const ResText& other) : Engine::Component(other), OnLangCallback(other), ResName(other.ResName) {}
    ResText& operator=(const ResText&) = delete;
    ~ResText() override;

    // Sets the key and shows its text at once.
    void SetLabelKey(const std::string& key);
    // Shows the key's text in the language now current (the id itself is not needed).
    void OnLangChange(int lang) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("ResName", ResName);
    }

private:
    void FindLabel();

    Engine::UI::Text* label = nullptr;
    Engine::TextMesh* m_Text = nullptr;
};
