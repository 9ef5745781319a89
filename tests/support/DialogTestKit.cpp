/*
 * Drives dialogs on a wall clock that stands still until a test moves it. Wait() steps frames and
 * then moves the clock by the same time, while Tap() moves the clock alone before it taps. The
 * language check opens, measures and closes one window per language on top of these. Language and
 * clock are global state, so TearDown() puts both back, after the kit is gone.
 */
#include "support/DialogTestKit.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Input.h"
#include "engine/io/WallClock.h"
#include "game/BuildConfig.h"
#include "game/GameManager.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"
#include "support/StandInWindow.h"
#include "ui/framework/UIManager.h"

namespace TestSupport {

namespace {
constexpr int64_t kStart = 1767225600000;  // 2026-01-01 00:00 UTC
// The 16 ids with a table of their own, English first.
constexpr int kLanguages[] = {10, 40, 23, 22, 1, 14, 15, 20, 28, 30, 21, 34, 36, 37, 39, 41};
}  // namespace

void DialogTest::SetUp() {
    EngineTest::SetUp();
    // Clock and language are set before the kit is made, so it starts out under both.
    Engine::WallClock::UseFixed(kStart);
    GlobalManager::SetLanguage(10);
    kit = std::make_unique<WindowKit>();
}

void DialogTest::ShowHud() {
    ShowStandInWindow(WindowID::WindowID_Menu);
    kit->Step();
}

void DialogTest::TearDown() {
    kit.reset();
    GlobalManager::SetLanguage(10);
    Engine::WallClock::UseSystem();
    EngineTest::TearDown();
}

void DialogTest::Wait(float seconds) {
    kit->Wait(seconds);
    Engine::WallClock::Advance(static_cast<int64_t>(seconds * 1000.0f));
}

bool DialogTest::Tap(const Brenlow::UI::UIWindowBase& window, const std::string& path) {
    Engine::WallClock::Advance(1000);
    return kit->Tap(window, path);
}

void DialogTest::Back() {
    if (GameManager::I()->EscapeValid) Brenlow::UI::UIManager::I()->PopNavigationWindow();
    kit->Step();
}

Brenlow::UI::ShowWindowData DialogTest::With(std::shared_ptr<Brenlow::UI::BaseWindowContextData> record) {
    Brenlow::UI::ShowWindowData data;
    data.contextData = std::move(record);
    return data;
}

void DialogTest::CheckEveryLanguage(const std::string& name, WindowID id,
                                    const std::function<Brenlow::UI::UIWindowBase*()>& open) {
    // English is left out of the comparison, so longestId still being 10 after the loop means that
    // no other language was measured.
    size_t longest = 0;
    int longestId = 10;
    for (int lang : kLanguages) {
        const std::string code = LangTextManager::CodeOf(lang);
        // A language without its table file is passed over without a failure; English is run
        // regardless.
        if (lang != 10 && !Engine::Resources::Resolve("Lang/" + code + ".json")) continue;
        GlobalManager::SetLanguage(lang);
        Brenlow::UI::UIWindowBase* window = open();
        if (!window) {
            ADD_FAILURE() << name << " did not open in " << code;
            continue;
        }
        Wait(0.7f);  // past every enter animation
        for (const std::string& problem : kit->CheckLayout(*window)) ADD_FAILURE() << code << ": " << problem;
        // For example, an accented e stored as C3 A9 counts once: C3 masks to C0 and is counted,
        // A9 masks to 80 and is not.
        size_t length = 0;  // in characters: every byte that does not continue a UTF-8 sequence
        for (const std::string& t : kit->Texts(*window))
            for (unsigned char ch : t) length += (ch & 0xC0) != 0x80 ? 1 : 0;
        if (lang == 10) {
            kit->Screenshot(name + "_en");
        } else if (length > longest) {
            longest = length;
            longestId = lang;
        }
        kit->manager().CloseWindowDirectly(id);
        kit->Step(2);
    }
    // The longest language is known only after the walk, so its window is opened a second time for
    // the picture, without repeating the layout check.
    if (longestId != 10) {
        GlobalManager::SetLanguage(longestId);
        if (open()) {
            Wait(0.7f);
            kit->Screenshot(name + "_" + LangTextManager::CodeOf(longestId));
            kit->manager().CloseWindowDirectly(id);
            kit->Step(2);
        }
    }
    GlobalManager::SetLanguage(10);
}

}  // namespace TestSupport
