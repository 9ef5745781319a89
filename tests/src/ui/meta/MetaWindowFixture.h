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

    // The window laid out in every language whose table ships, without a fault; pictures of English and
    // of the language of the longest texts go to the build's window shots as <name>_<code>.png.
    void ExpectLayoutInEveryLanguage(const Brenlow::UI::UIWindowBase& window, const std::string& name) {
        namespace fs = std::filesystem;
        for (const char* code : kCodes) {
            if (!fs::exists(fs::path(BRENLOW_ASSET_ROOT) / "Lang" / (std::string(code) + ".json"))) continue;
            GlobalManager::SetLanguage(*LangTextManager::IdOf(code));
            kit->Step(2);
            SCOPED_TRACE(code);
            EXPECT_THAT(kit->CheckLayout(window), ::testing::IsEmpty());
            if (std::string(code) == "en" || std::string(code) == kLongest) {
                EXPECT_FALSE(kit->Screenshot(name + "_" + code).empty());
            }
        }
        GlobalManager::SetLanguage(*LangTextManager::IdOf("en"));
        kit->Step();
    }

    static constexpr const char* kCodes[] = {"en", "de", "es",      "fr", "it", "pt", "id", "vi",
                                             "tr", "zh", "zh-Hant", "ja", "ko", "ru", "th", "ar"};
    // The language whose texts run longest in these windows.
    static constexpr const char* kLongest = "ru";

    std::unique_ptr<TestSupport::WindowKit> kit;

private:
    int languageBefore = BuildConfig::_curLanguage;
};

}  // namespace MetaTest
