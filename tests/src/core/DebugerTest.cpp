/*
 * Checks what the Debuger and LogUtil helpers write by capturing the engine log and comparing text
 * and type. Both classes keep static switches, so the fixture saves them, turns Debuger on for the
 * test and puts them back at the end. The component test also covers how a Debuger added to a game
 * object drives the same switch.
 */
#include <gtest/gtest.h>

#include "core/Debuger.h"
#include "core/LogUtil.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

class DebugerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without an argument EnableDebug reads the switch, with one it writes it; the old value
        // must be read before line-up with the test's own setting.
        wasDebug = Debuger::EnableDebug();
        wasFlag = LogUtil::_isDebug;
        Debuger::EnableDebug(true);
    }
    void TearDown() override {
        Debuger::EnableDebug(wasDebug);
        LogUtil::_isDebug = wasFlag;
        EngineTest::TearDown();
    }
    bool wasDebug = false, wasFlag = true;
};

TEST_F(DebugerTest, LevelsChooseColourAndTag) {
    struct Case {
        int level;
        const char* color;
        const char* want;
    };
    // Levels 1 to 5 each have a colour and a tag number. Levels outside that range, here 0, 6 and
    // -1, fall back to level 1. A colour passed by the caller replaces the level's colour but
    // leaves the tag, as in the last row.
    const Case cases[] = {
        {0, "", "<color=#67FF00>VantorLog1:abc</color>"},
        {1, "", "<color=#67FF00>VantorLog1:abc</color>"},
        {2, "", "<color=#00FFE9>VantorLog2:abc</color>"},
        {3, "", "<color=#00ADFF>VantorLog3:abc</color>"},
        {4, "", "<color=#F8FF00>VantorLog4:abc</color>"},
        {5, "", "<color=#FF8800>VantorLog5:abc</color>"},
        {6, "", "<color=#67FF00>VantorLog1:abc</color>"},
        {-1, "", "<color=#67FF00>VantorLog1:abc</color>"},
        {4, "#123456", "<color=#123456>VantorLog4:abc</color>"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each row keeps the count at one line and makes entry 0 the line of
        // this row.
        TestSupport::LogCapture log;
        Debuger::Log("abc", c.level, c.color);
        ASSERT_EQ(log.Entries().size(), 1u) << c.level;
        EXPECT_EQ(log.Entries()[0].text, c.want);
        EXPECT_EQ(log.Entries()[0].type, Engine::LogType::Info);
    }
}

TEST_F(DebugerTest, SwitchHoldsBackLogAndWarningButNeverErrors) {
    Debuger::EnableDebugLog(false);
    TestSupport::LogCapture log;
    Debuger::Log("quiet");
    Debuger::LogWarning("quiet");
    Debuger::LogError("loud");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "loud");
    EXPECT_EQ(log.Entries()[0].type, Engine::LogType::Error);
    Debuger::EnableDebugLog(true);
    Debuger::LogWarning("careful");
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "careful"));
}

TEST_F(DebugerTest, ComponentSetsTheSwitchFromItsStartValueAtCreation) {
    auto* go = Engine::GameObject::Create("Debuger");
    Debuger::EnableDebug(true);
    auto* first = go->AddComponent<Debuger>();  // EnableSystem defaults on
    EXPECT_TRUE(Debuger::EnableDebug());
    EXPECT_EQ(Debuger::Instance(), first);
    auto* go2 = Engine::GameObject::Create("Debuger2");
    // Keeping the object inactive delays the component's creation step, which leaves time to
    // change EnableSystem before it is read. On an active object the step runs inside
    // AddComponent, too early for that.
    go2->SetActive(false);
    auto* d = go2->AddComponent<Debuger>();
    d->EnableSystem = false;
    go2->SetActive(true);  // created when first active
    EXPECT_FALSE(Debuger::EnableDebug());
    // The instance is the component created last, not the first one.
    EXPECT_EQ(Debuger::Instance(), d);
}

TEST_F(DebugerTest, WarningsAndErrorsNameTheirContext) {
    TestSupport::LogCapture log;
    auto* go = Engine::GameObject::Create("TreeControl");
    Debuger::LogError("missing tree", go);
    // The name of the context object is appended in brackets after the message.
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "missing tree (TreeControl)"));
}

TEST_F(DebugerTest, LogUtilLines) {
    TestSupport::LogCapture log;
    LogUtil::_isDebug = true;
    LogUtil::LogInfo("F", {"abc"});
    LogUtil::LogInfo("F");
    LogUtil::LogError("OnReceiveMessage", {std::string("tag"), 3, nullptr});
    ASSERT_EQ(log.Entries().size(), 3u);
    // Each argument is followed by a space, a comma and a space, and the line ends in two more
    // spaces. The spacing is part of the expected text, so an editor that trims or joins spaces in
    // these strings breaks the test.
    EXPECT_EQ(log.Entries()[0].text, "-------F :  abc ,   ");
    EXPECT_EQ(log.Entries()[0].type, Engine::LogType::Info);
    EXPECT_EQ(log.Entries()[1].text, "-------F :    ");
    // The null argument prints as nothing but still gets its comma.
    EXPECT_EQ(log.Entries()[2].text, "-------OnReceiveMessage :  tag , 3 ,  ,   ");
    EXPECT_EQ(log.Entries()[2].type, Engine::LogType::Error);
    // Unlike the Debuger switch, this flag silences errors too, so the count stays at 3.
    LogUtil::_isDebug = false;
    LogUtil::LogInfo("F", {"abc"});
    LogUtil::LogError("F", {"abc"});
    EXPECT_EQ(log.Entries().size(), 3u);
}

}  // namespace
