#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/WallClock.h"
#include "game/BuildConfig.h"
#include "lang/GlobalManager.h"
#include "lang/LangComponentTypes.h"
#include "lang/LangTextManager.h"
#include "support/EngineTest.h"
#include "support/WindowKit.h"

namespace MetaTest {

// The language whose texts run longest in these windows.
inline constexpr const char* kLongest = "ru";
inline constexpr const char* kLanguages[] = {"en", "de", "es",      "fr", "it", "pt", "id", "vi",
                                             "tr", "zh", "zh-Hant", "ja", "ko", "ru", "th", "ar"};

inline bool HasTable(const std::string& code) {
    return std::filesystem::exists(std::filesystem::path(BRENLOW_ASSET_ROOT) / "Lang" / (code + ".json"));
}
// The languages whose pictures are kept: English, the longest, a right-to-left and a CJK script.
inline bool Pictured(const std::string& code) {
    return code == "en" || code == kLongest || code == "ar" || code == "ja";
}

// The window laid out in every language whose table ships, without a fault; pictures of the languages
// Pictured names go to the build's window shots as <name>_<code>.png.
inline void ExpectLayoutInEveryLanguage(TestSupport::WindowKit& kit, const Brenlow::UI::UIWindowBase& window,
                                        const std::string& name) {
    for (const char* code : kLanguages) {
        if (!HasTable(code)) continue;
        GlobalManager::SetLanguage(*LangTextManager::IdOf(code));
        kit.Step(2);
        SCOPED_TRACE(code);
        EXPECT_THAT(kit.CheckLayout(window), ::testing::IsEmpty());
        if (Pictured(code)) {
            EXPECT_FALSE(kit.Screenshot(name + "_" + code).empty());
        }
    }
    GlobalManager::SetLanguage(*LangTextManager::IdOf("en"));
    kit.Step();
}

// A meta window test: the UI canvas with its manager, the language components, English, and a wall clock
// that moves only when a tap is made (each tap comes a second after the one before, past the click
// throttle).
class MetaWindowFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::UseFixed(1'700'000'000'000);
        RegisterLangComponentTypes();
        GlobalManager::Destory();
        LangTextManager::ClearTables();
        BuildConfig::_curLanguage = *LangTextManager::IdOf("en");
        kit = std::make_unique<TestSupport::WindowKit>();
    }
    void TearDown() override {
        kit.reset();
        GlobalManager::Destory();
        BuildConfig::_curLanguage = languageBefore;
        LangTextManager::ClearTables();
        EngineTest::TearDown();
        Engine::WallClock::UseSystem();
    }

    bool Tap(const Brenlow::UI::UIWindowBase& window, const std::string& path) {
        Engine::WallClock::Advance(1000);
        return kit->Tap(window, path);
    }
    bool Shown(WindowID id) const { return kit->manager().IsWindowShown(id); }

    void ExpectLayoutInEveryLanguage(const Brenlow::UI::UIWindowBase& window, const std::string& name) {
        MetaTest::ExpectLayoutInEveryLanguage(*kit, window, name);
    }

    std::unique_ptr<TestSupport::WindowKit> kit;

private:
    int languageBefore = BuildConfig::_curLanguage;
};

}  // namespace MetaTest
