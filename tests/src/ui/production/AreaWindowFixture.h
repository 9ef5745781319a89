#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/text/RichText.h"
#include "game/BuildConfig.h"
#include "game/GameManager.h"
#include "lang/GlobalManager.h"
#include "lang/LangComponentTypes.h"
#include "lang/LangTextManager.h"
#include "sim/PropsHelper.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "support/WindowKit.h"
#include "ui/framework/UIOutManager.h"

namespace AreaWindowTest {

// The real windows from their templates over the standard layout after the game manager's whole start-up
// (so the click throttle, the per-frame list and the video rewards work as in the game), in English. Taps
// come a second apart on the wall clock, past the click and window throttles.
class AreaWindowFixture : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        RegisterLangComponentTypes();
        GlobalManager::Destory();
        LangTextManager::ClearTables();
        BuildConfig::_curLanguage = *LangTextManager::IdOf("en");
        GameManager::I()->Initialize(TestSupport::StandardLayout::Build());
        ASSERT_TRUE(GameManager::I()->InitializeOver());
        kit = std::make_unique<TestSupport::WindowKit>();
    }
    void TearDown() override {
        kit.reset();
        GlobalManager::Destory();
        BuildConfig::_curLanguage = languageBefore;
        LangTextManager::ClearTables();
        SimTest::TearDown();
    }

    Brenlow::UI::UIManager& ui() const { return kit->manager(); }

    // A tap on the area, as the scene hands it to the facade; the window once it has slid in.
    template <class T>
    T* TapArea(Brenlow::UI::AreaType type, const std::string& areaID, WindowID id) {
        AdvanceSeconds(1);
        EXPECT_TRUE(
            Brenlow::UI::UIOutManager::I()->ShowAreaWindow(type, Brenlow::UI::BaseAreaContextData(areaID)));
        return Loaded<T>(id);
    }
    template <class T>
    T* Loaded(WindowID id) {
        for (int i = 0; i < 20 && ui().IsLoading(); ++i) kit->Step();
        kit->Wait(0.3f);
        return ui().GetGameWindowScript<T>(id);
    }
    bool Tap(const Brenlow::UI::UIWindowBase& window, const std::string& path) {
        AdvanceSeconds(1);
        return kit->Tap(window, path);
    }
    // Holds a press on the object for `seconds` of frames, then lets go.
    void Hold(const Brenlow::UI::UIWindowBase& window, const std::string& path, float seconds) {
        Engine::GameObject* target = Find(window, path);
        ASSERT_NE(target, nullptr) << path;
        const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*target);
        const int frames = static_cast<int>(seconds / TestSupport::WindowKit::FrameSeconds);
        Engine::InputScript s;
        s.Down(0, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}).Frame(frames).Up(0).Frame();
        Engine::Input::Play(s);
        kit->Step(s.frameCount());
    }
    static Engine::GameObject* Find(const Brenlow::UI::UIWindowBase& window, const std::string& path) {
        Engine::Transform* t = window.transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    static bool Active(const Brenlow::UI::UIWindowBase& window, const std::string& path) {
        Engine::GameObject* o = Find(window, path);
        return o && o->activeInHierarchy();
    }
    WindowID LastRequest() const {
        const auto& asked = ui().RequestedWindows();
        return asked.empty() ? WindowID::WindowID_Invaild : asked.back().id;
    }
    template <class T>
    std::shared_ptr<T> LastRecord() const {
        const auto& asked = ui().RequestedWindows();
        if (asked.empty() || !asked.back().data) return nullptr;
        return std::dynamic_pointer_cast<T>(asked.back().data->contextData);
    }
    static void SetGold(long long amount) {
        Brenlow::UI::PropsHelper::SetProp_BigNum(Brenlow::UI::PropsHelper::PROPID_GOLD,
                                                 BigNum(std::to_string(amount)), true);
    }

    // The window laid out in every language whose table ships, without a fault; pictures of English, of
    // the language whose texts run longest in it, of Arabic and of Japanese go to the build's window shots
    // as <name>_<code>.png.
    // `redraw` writes the texts that a language change leaves alone.
    void ExpectLayoutInEveryLanguage(const Brenlow::UI::UIWindowBase& window, const std::string& name,
                                     const std::function<void()>& redraw) {
        namespace fs = std::filesystem;
        std::string longest = "en";
        size_t longestLength = 0;
        for (const char* code : kCodes) {
            if (!fs::exists(fs::path(BRENLOW_ASSET_ROOT) / "Lang" / (std::string(code) + ".json"))) continue;
            GlobalManager::SetLanguage(*LangTextManager::IdOf(code));
            redraw();
            kit->Step(2);
            SCOPED_TRACE(code);
            EXPECT_THAT(kit->CheckLayout(window), ::testing::IsEmpty());
            size_t length = 0;
            for (const std::string& t : kit->Texts(window)) length += Engine::RichText::DecodeUtf8(t).size();
            if (length > longestLength) {
                longestLength = length;
                longest = code;
            }
            const std::string c = code;
            if (c == "en" || c == "ar" || c == "ja") {
                EXPECT_FALSE(kit->Screenshot(name + "_" + c).empty());
            }
        }
        GlobalManager::SetLanguage(*LangTextManager::IdOf(longest));
        redraw();
        kit->Step(2);
        EXPECT_FALSE(kit->Screenshot(name + "_longest_" + longest).empty());
        GlobalManager::SetLanguage(*LangTextManager::IdOf("en"));
        redraw();
        kit->Step();
    }

    static constexpr const char* kCodes[] = {"en", "de", "es",      "fr", "it", "pt", "id", "vi",
                                             "tr", "zh", "zh-Hant", "ja", "ko", "ru", "th", "ar"};

    std::unique_ptr<TestSupport::WindowKit> kit;

private:
    int languageBefore = BuildConfig::_curLanguage;
};

}  // namespace AreaWindowTest
