/*
 * Runs the sandbox components in a scene with debug logging switched on, and checks the text they
 * show and the lines they log.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Debuger.h"
#include "devtools/sandbox/API_1.h"
#include "devtools/sandbox/API_2.h"
#include "devtools/sandbox/EnmuTest.h"
#include "devtools/sandbox/TestFix.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

class ProbesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debuger::EnableDebugLog(true);
    }
};

TEST_F(ProbesTest, TheRowFitterSampleStepsThroughItsFourRows) {
    Engine::GameObject* row = Engine::GameObject::Create("row");
    auto* fix = row->AddComponent<TestFix>();
    // The component writes into these two texts, so both must be set before the first click.
    fix->text_l = Engine::GameObject::Create("left")->AddComponent<Engine::UI::Text>();
    fix->text_r = Engine::GameObject::Create("right")->AddComponent<Engine::UI::Text>();
    // Five clicks over four rows: the fifth expects the first row's text again, so the row index
    // wraps round.
    const char* rights[] = {"300K/s", "3000.1454K/s", "302222300.1454K/s", "30K/s", "300K/s"};
    for (const char* right : rights) {
        fix->BtnOnClick();
        EXPECT_EQ(fix->text_r->text(), right);
    }
    EXPECT_EQ(fix->text_l->text(), "总体收益：");
}

// The probes log; none opens a web page by itself or holds the program back from quitting.
TEST_F(ProbesTest, ProbesOnlyLogAndLetTheProgramQuit) {
    // Capturing starts before the components are added, so lines logged as they are added count
    // too.
    TestSupport::LogCapture logs;
    Engine::GameObject* probe = Engine::GameObject::Create("probe");
    probe->AddComponent<API_1>();
    probe->AddComponent<API_2>();
    probe->AddComponent<EnmuTest>();
    Step();
    EXPECT_TRUE(logs.Has(Engine::LogType::Info, "platform:Desktop"));
    EXPECT_TRUE(
        logs.Has(Engine::LogType::Info, std::string("web page not opened at start: ") + API_2::WebAddress));
    EXPECT_TRUE(logs.Has(Engine::LogType::Info, "Decode"));
    Engine::Application::Quit();
    runtime->SendApplicationQuit();
    // Read after the quit notice has gone out, so a component that called the quit off would show
    // up here.
    EXPECT_TRUE(runtime->quitRequested());
    EXPECT_TRUE(logs.Has(Engine::LogType::Info, "the quit goes on"));
}

}  // namespace
