#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/DialogWindowBase.h"

namespace Brenlow::UI {

// The list of the sixteen selectable languages. A tap switches every text of the game at once and stores
// the choice; the window stays open. Its panel slides in from above in 0.6 s and out downwards in 0.4 s,
// the back key off meanwhile.
class UILanguageWindow : public DialogWindowBase {
public:
    static constexpr float EnterSeconds = 0.6f;
    static constexpr float QuitSeconds = 0.4f;
    static constexpr int EnglishId = 10;

    struct Language {
        const char* code;
        const char* labelKey;
        int id;
    };
    // The buttons in list order.
    static const std::array<Language, 16> Languages;

    Engine::Ref<Engine::UI::RectTransform> m_scrollRect;  // the list's content: the buttons
    Engine::Ref<Engine::UI::RectTransform> m_CommentBtn;  // the button template, the list's only child
    Engine::Ref<Engine::UI::Button> m_CloseBtn;

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;

    void CloseBtnOnClick();
    void OnClickLanguageChange(const std::string& langName);
    // The language id of a code of the list; English for any other.
    static int LanguageIdOf(const std::string& code);

    void InitWindowOnAwake() override;
    void Start() override { InitLanguageList(); }

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_scrollRect", m_scrollRect);
        v("m_CommentBtn", m_CommentBtn);
        v("m_CloseBtn", m_CloseBtn);
    }

private:
    void InitLanguageList();
    void Slide(std::optional<float> from, float to, float seconds, const Engine::AnimationCurve& curve,
               std::function<void()> onComplete);
};

}  // namespace Brenlow::UI
