#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "MetaWindowFixture.h"
#include "events/window/ShowWindowData.h"
#include "game/BuildConfig.h"
#include "game/GameManager.h"
#include "lang/GlobalManager.h"
#include "lang/LangComponentTypes.h"
#include "lang/LangTextManager.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "support/WindowKit.h"
#include "ui/framework/UIManager.h"

namespace MetaTest {

// A meta window over the running game: the game manager's whole start-up on the standard layout, the
// UI canvas with its manager and English. Taps come a second of wall clock apart, past the throttles.
class MetaGameTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        RegisterLangComponentTypes();
        GlobalManager::Destory();
        LangTextManager::ClearTables();
        BuildConfig::_curLanguage = *LangTextManager::IdOf("en");
        ::GameManager::I()->Initialize(TestSupport::StandardLayout::Build());
        ASSERT_TRUE(::GameManager::I()->InitializeOver());
        kit = std::make_unique<TestSupport::WindowKit>();
    }
    void TearDown() override {
        kit.reset();
        GlobalManager::Destory();
        BuildConfig::_curLanguage = languageBefore;
        LangTextManager::ClearTables();
        SimTest::TearDown();
    }

    bool Tap(const Brenlow::UI::UIWindowBase& window, const std::string& path) {
        AdvanceSeconds(1);
        return kit->Tap(window, path);
    }
    // Opens the window with its record through the loader, a second after the last opening.
    template <class T>
    T* Open(WindowID id, std::shared_ptr<Brenlow::UI::BaseWindowContextData> record = nullptr) {
        AdvanceSeconds(1);
        if (!record) return kit->Open<T>(id);
        Brenlow::UI::ShowWindowData data;
        data.contextData = std::move(record);
        return kit->Open<T>(id, data);
    }
    // The live window of that id once a request elsewhere has loaded it.
    template <class T>
    T* Loaded(WindowID id) {
        for (int i = 0; i < 10 && kit->manager().IsLoading(); ++i) kit->Step();
        kit->Step();
        return kit->manager().GetGameWindowScript<T>(id);
    }
    bool Shown(WindowID id) const { return kit->manager().IsWindowShown(id); }
    bool BackKeyOn() const { return ::GameManager::I()->EscapeValid; }
    void ExpectLayoutInEveryLanguage(const Brenlow::UI::UIWindowBase& window, const std::string& name) {
        MetaTest::ExpectLayoutInEveryLanguage(*kit, window, name);
    }

    // For windows whose opener fills in the texts: in every language with a table, `open` makes the window
    // afresh, its layout is checked and it is closed again; pictures as ExpectLayoutInEveryLanguage.
    void ExpectLayoutReopenedInEveryLanguage(const std::string& name,
                                             const std::function<Brenlow::UI::UIWindowBase*()>& open) {
        for (const char* code : MetaTest::kLanguages) {
            if (!MetaTest::HasTable(code)) continue;
            SCOPED_TRACE(code);
            GlobalManager::SetLanguage(*LangTextManager::IdOf(code));
            Brenlow::UI::UIWindowBase* w = open();
            ASSERT_NE(w, nullptr);
            kit->Wait(0.5f);
            EXPECT_THAT(kit->CheckLayout(*w), ::testing::IsEmpty());
            if (MetaTest::Pictured(code)) {
                EXPECT_FALSE(kit->Screenshot(name + "_" + code).empty());
            }
            kit->manager().CloseWindow(w->windowID);
            kit->Wait(0.5f);
        }
        GlobalManager::SetLanguage(*LangTextManager::IdOf("en"));
        kit->Step();
    }

    std::unique_ptr<TestSupport::WindowKit> kit;

private:
    int languageBefore = BuildConfig::_curLanguage;
};

}  // namespace MetaTest
