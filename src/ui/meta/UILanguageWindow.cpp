/*
 * Builds the language buttons by cloning one template and wires each to a language code, which a
 * tap turns into an id for GlobalManager and then into the stored choice. Start fills the list,
 * while ShowWindow starts the entrance. Both animations go through Slide, which turns the back key
 * off for the run and keeps the tween in enterTwn, so that a close can stop an entrance still
 * under way.
 */
#include "ui/meta/UILanguageWindow.h"

#include "core/Curves.h"
#include "core/Debuger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextKey.h"
#include "lang/LanguageChoice.h"
#include "lang/ResText.h"
#include "save/UIData.h"
#include "ui/framework/QWButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

// InitLanguageList fills the buttons by index, so the order here is the order on screen. The
// declared size must match the rows: a missing row would be left with a null code, which cannot be
// made into or compared with a std::string.
const std::array<UILanguageWindow::Language, 16> UILanguageWindow::Languages{{
    {"en", LangTextKey::ui_setting_button_language_english, 10},
    {"zh", LangTextKey::ui_setting_button_language_jianzhong, 40},
    {"ko", LangTextKey::ui_setting_button_language_korean, 23},
    {"ja", LangTextKey::ui_setting_button_language_japanese, 22},
    {"ar", LangTextKey::ui_setting_button_language_arabic, 1},
    {"fr", LangTextKey::ui_setting_button_language_french, 14},
    {"de", LangTextKey::ui_setting_button_language_german, 15},
    {"id", LangTextKey::ui_setting_button_language_indonesian, 20},
    {"pt", LangTextKey::ui_setting_button_language_portugese, 28},
    {"ru", LangTextKey::ui_setting_button_language_russian, 30},
    {"it", LangTextKey::ui_setting_button_language_italian, 21},
    {"es", LangTextKey::ui_setting_button_language_spanish, 34},
    {"th", LangTextKey::ui_setting_button_language_thai, 36},
    {"tr", LangTextKey::ui_setting_button_language_turkish, 37},
    {"vi", LangTextKey::ui_setting_button_language_vietnamese, 39},
    {"zh-Hant", LangTextKey::ui_setting_button_language_fanti, 41},
}};

void UILanguageWindow::SetWindowId() {
    windowID = WindowID::WindowID_Language;
    sortID = 1;
}

void UILanguageWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
}

void UILanguageWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    if (auto* b = m_CloseBtn.Get()) b->onClick().AddListener([this] { CloseBtnOnClick(); });
}

void UILanguageWindow::InitLanguageList() {
    Engine::UI::RectTransform* list = m_scrollRect.Get();
    Engine::UI::RectTransform* button = m_CommentBtn.Get();
    if (!list || !button) {
        Debuger::LogError("UILanguageWindow: the template has no list or button");
        return;
    }
    // The template itself serves as the first button, so the loop starts at 1: 15 clones plus the
    // template make 16 children.
    for (size_t i = 1; i < Languages.size(); ++i) Engine::Object::Instantiate(button->gameObject(), list);
    for (size_t i = 0; i < Languages.size() && static_cast<int>(i) < list->childCount(); ++i) {
        Engine::Transform* child = list->GetChild(static_cast<int>(i));
        if (child->childCount() > 0)
            if (auto* label = child->GetChild(0)->gameObject()->GetComponent<ResText>())
                label->SetLabelKey(Languages[i].labelKey);
        if (auto* qw = child->gameObject()->GetComponent<QWButton>()) {
            // The listener captures its own copy of the code, so it doesn't depend on the loop
            // variable when the tap comes.
            const std::string code = Languages[i].code;
            qw->onClick().AddListener([this, code] { OnClickLanguageChange(code); });
        }
    }
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}

// A linear search over the table: "ko" gives 23, while a code that isn't listed gives 10.
int UILanguageWindow::LanguageIdOf(const std::string& code) {
    for (const Language& l : Languages)
        if (code == l.code) return l.id;
    return EnglishId;
}

void UILanguageWindow::OnClickLanguageChange(const std::string& langName) {
    GlobalManager::SetLanguage(LanguageIdOf(langName));
    // The id to store is read back from LanguageChoice, so SetLanguage has to run first.
    database::UIData::FixLanguageId(LanguageChoice::GetLanguage());
}

void UILanguageWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    EnterAnimation(nullptr);
}

void UILanguageWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(windowID);
}

void UILanguageWindow::Slide(std::optional<float> from, float to, float seconds,
                             const Engine::AnimationCurve& curve, std::function<void()> onComplete) {
    SetEscapeValid(false);
    Engine::UI::RectTransform* panel = m_Container.Get();
    // Without a panel there is nothing to move, but the callback still runs, so a caller waiting
    // for the animation to end isn't left hanging.
    if (!panel) {
        SetEscapeValid(true);
        if (onComplete) onComplete();
        return;
    }
    if (from) panel->SetAnchoredPosition({panel->anchoredPosition().x, *from});
    enterTwn = Engine::Tweens::AnchorPosY(panel, to, seconds).SetEase(curve).OnComplete([onComplete] {
        SetEscapeValid(true);
        if (onComplete) onComplete();
    });
}

void UILanguageWindow::EnterAnimation(std::function<void()> onComplete) {
    // The start is one screen height up and the exit target one screen height down: at a height of
    // 1920 the panel comes from y 1920 and leaves to -1920.
    const float screen = static_cast<float>(Engine::Screen::height());
    Slide(screen, windowY, EnterSeconds, Curves::I()->WindowEnterCurve, std::move(onComplete));
}

void UILanguageWindow::QuitAnimation(std::function<void()> onComplete) {
    // The entrance tween is stopped first, or two tweens would drive the same y position.
    enterTwn.Kill();
    const float screen = static_cast<float>(Engine::Screen::height());
    // From wherever the panel stands: a close during the slide-in turns it round there.
    Slide(std::nullopt, -screen, QuitSeconds, Curves::I()->WindowExitCurve, std::move(onComplete));
}

}  // namespace Brenlow::UI
