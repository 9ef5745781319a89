#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MetaWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/WallClock.h"
#include "game/BuildConfig.h"
#include "game/GameManager.h"
#include "lang/GlobalManager.h"
#include "lang/LangComponentTypes.h"
#include "lang/LangTextManager.h"
#include "platform/MessageManager.h"
#include "sim/StoreGrants.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "support/WindowKit.h"
#include "ui/framework/UIManager.h"

namespace MetaTest {

// A window of the running game: the standard layout through the game manager's whole start-up, the UI
// canvas with its manager, the language components in English, and taps a second of clock apart (past
// the click throttle).
class GameWindowFixture : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        Brenlow::NativeBridge::MessageManager::Clear();
        RegisterLangComponentTypes();
        GlobalManager::Destory();
        LangTextManager::ClearTables();
        BuildConfig::_curLanguage = *LangTextManager::IdOf("en");
        // The store's one door, beside the bridge as the game has it.
        Engine::GameObject::Create("StoreGrants")->AddComponent<Brenlow::UI::StoreGrants>();
        GameManager::I()->Initialize(Layout());
        ASSERT_TRUE(GameManager::I()->InitializeOver());
        kit = std::make_unique<TestSupport::WindowKit>();
    }
    void TearDown() override {
        kit.reset();
        GlobalManager::Destory();
        BuildConfig::_curLanguage = languageBefore;
        LangTextManager::ClearTables();
        Brenlow::NativeBridge::MessageManager::Clear();
        SimTest::TearDown();
    }

    // The level's layout the game starts on.
    virtual Brenlow::UI::UIContextData Layout() { return TestSupport::StandardLayout::Build(); }

    bool Tap(const Brenlow::UI::UIWindowBase& window, const std::string& path) {
        AdvanceSeconds(1);
        return kit->Tap(window, path);
    }
    // Steps frames covering `seconds` with the wall clock moving along.
    void Wait(float seconds) {
        const int frames = static_cast<int>(seconds / TestSupport::WindowKit::FrameSeconds + 0.999f);
        for (int i = 0; i < frames; ++i) {
            const auto ms = [](int frame) { return frame * 1000 / 30; };
            Engine::WallClock::Advance(ms(i + 1) - ms(i));
            kit->Step();
        }
    }
    bool Shown(WindowID id) const { return kit->manager().IsWindowShown(id); }
    template <class T>
    T* Live(WindowID id) const {
        return kit->manager().GetGameWindowScript<T>(id);
    }
    // Steps until the window is shown (its template loads over a few frames); the live window or none.
    template <class T>
    T* WaitFor(WindowID id, int maxFrames = 10) {
        for (int i = 0; i < maxFrames && !Shown(id); ++i) kit->Step();
        return Shown(id) ? Live<T>(id) : nullptr;
    }

    std::unique_ptr<TestSupport::WindowKit> kit;

private:
    int languageBefore = BuildConfig::_curLanguage;
};

}  // namespace MetaTest
