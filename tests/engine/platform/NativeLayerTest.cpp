/*
 * Drives NativeClass against a StandInNativeLayer that records calls and hands back prepared
 * answers, so no real native code is needed. A test prepares answers or refusals on the layer
 * first, then calls through a NativeClass, then reads the recorded calls or the log. The journal
 * tests read back the file that described calls leave under the test's own data folder, and the
 * last test covers the overridable platform values. Layer and platform state outlive a single
 * test, so the fixture resets the layer on both sides of a test and the platform after it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/json/Json.h"
#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeJournal.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInNativeLayer.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {

class NativeLayerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Dropping whatever layer was set comes first, because StandIn() is expected to give a
        // usable layer only from this state.
        Native::SetLayer(nullptr);
        standIn = Native::StandIn();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use
        // standIn without checking it for null.
        ASSERT_NE(standIn, nullptr);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, with the engine last. Without the platform reset,
        // the Android and safe area overrides set below would carry over into later tests.
        Native::SetLayer(nullptr);
        Platform::Reset();
        EngineTest::TearDown();
    }
    StandInNativeLayer* standIn = nullptr;
};

TEST_F(NativeLayerTest, CallsAreRecordedWithTypedArgumentsInOrder) {
    NativeClass bridge("com.test.Bridge");
    ASSERT_TRUE(bridge.IsBound());
    EXPECT_TRUE(standIn->IsBound("com.test.Bridge"));
    bridge.CallStatic("start");
    // Five argument kinds in one call. The literal "text" must arrive as a string and not decay to
    // a bool, and 1 << 40 is too large for 32 bits, so a narrowed argument would show up as a
    // wrong value.
    bridge.CallStatic("send", std::string("tag"), 3, true, int64_t{1} << 40, "text");

    ASSERT_EQ(standIn->Calls().size(), 2u);
    EXPECT_EQ(standIn->MethodNames(), (std::vector<std::string>{"start", "send"}));
    const NativeCall& send = standIn->Calls()[1];
    EXPECT_EQ(send.className, "com.test.Bridge");
    EXPECT_EQ(send.args,
              (NativeArgs{std::string("tag"), int32_t{3}, true, int64_t{1} << 40, std::string("text")}));
    EXPECT_EQ(NativeValueText(send.args[3]), "1099511627776");
    // The std::string on the right makes this a comparison of text, even if the left side is a
    // plain character pointer.
    EXPECT_EQ(NativeValueKind(send.args[1]), std::string("int"));
}

TEST_F(NativeLayerTest, TypedAnswersAndDefaults) {
    NativeClass bridge("com.test.Bridge");
    standIn->SetAnswer("flag", true);
    standIn->SetAnswer("count", int32_t{27});
    // Larger than 32 bits can hold, so passing the answer through an int would change it.
    standIn->SetAnswer("clock", int64_t{1700000000123});
    standIn->SetAnswer("name", std::string("pkg"));
    EXPECT_TRUE(bridge.CallStatic<bool>("flag"));
    EXPECT_EQ(bridge.CallStatic<int>("count"), 27);
    EXPECT_EQ(bridge.CallStatic<int64_t>("clock"), 1700000000123);
    EXPECT_EQ(bridge.CallStatic<std::string>("name"), "pkg");
    // Unset answers give the type's default quietly.
    TestSupport::LogCapture log;
    // The capture begins after the answered calls above, so the zero error count below speaks for
    // the three unset reads alone.
    EXPECT_FALSE(bridge.CallStatic<bool>("unset"));
    EXPECT_EQ(bridge.CallStatic<int>("unset"), 0);
    EXPECT_EQ(bridge.CallStatic<std::string>("unset"), "");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(NativeLayerTest, AnswerOfAnotherKindIsAnErrorAndTheDefault) {
    NativeClass bridge("com.test.Bridge");
    // The text "27" is not parsed into a number: a mismatch of kind gives 0 and an error, even
    // where a conversion would be possible.
    standIn->SetAnswer("count", std::string("27"));
    TestSupport::LogCapture log;
    EXPECT_EQ(bridge.CallStatic<int>("count"), 0);
    EXPECT_TRUE(log.Has(LogType::Error, "com.test.Bridge.count answered a string, not a int"));
}

TEST_F(NativeLayerTest, HandlerSeesArgumentsAndAnswers) {
    NativeClass bridge("com.test.Bridge");
    // The argument 21 has to be held as int32_t, since std::get throws for any other alternative.
    // The handler returns 42 as an int, which the declared return type turns into a NativeValue.
    standIn->SetHandler("twice",
                        [](const NativeArgs& a) -> NativeValue { return std::get<int32_t>(a.at(0)) * 2; });
    EXPECT_EQ(bridge.CallStatic<int>("twice", 21), 42);
    standIn->SetAnswer("twice", int32_t{1});  // a fixed answer replaces the handler
    EXPECT_EQ(bridge.CallStatic<int>("twice", 21), 1);
}

TEST_F(NativeLayerTest, UnboundAndDisposedClassesRefuseCalls) {
    // Refusal and capture are both in place before the constructor runs, because the binding error
    // is expected from construction itself, not from the first call.
    standIn->RefuseClass("com.test.Missing");
    TestSupport::LogCapture log;
    NativeClass missing("com.test.Missing");
    EXPECT_FALSE(missing.IsBound());
    EXPECT_FALSE(missing.CallStatic<bool>("flag"));
    EXPECT_TRUE(log.Has(LogType::Error, "could not be bound"));
    EXPECT_TRUE(log.Has(LogType::Error, "native call flag on unbound class com.test.Missing"));

    NativeClass bridge("com.test.Bridge");
    bridge.Dispose();
    EXPECT_FALSE(standIn->IsBound("com.test.Bridge"));
    bridge.CallStatic("start");
    // A call after Dispose is stopped before it reaches the layer, so it leaves no record.
    EXPECT_EQ(standIn->CountOf("start"), 0);
}

// Parses a file holding one JSON value per line. A missing file gives an empty list, which the
// callers' size checks then report.
std::vector<Json::Value> ReadLines(const std::string& path) {
    std::vector<Json::Value> out;
    auto text = FileSystem::ReadAllText(path);
    if (!text) return out;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        Json::Value v;
        std::string error;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // one to return. A line that fails to parse is still added, so the count matches the lines
        // in the file.
        EXPECT_TRUE(Json::Parse(line, v, error)) << error << " in " << line;
        out.push_back(v);
    }
    return out;
}

TEST_F(NativeLayerTest, JournalWritesDescribedCallsAsJsonLines) {
    // The names apply by position: the first argument is written as "event", the second as
    // "value".
    NativeJournal::Describe("report", {"event", "value"});
    NativeClass bridge("com.test.Bridge");
    bridge.CallStatic("report", "counting", "a,1,b");
    bridge.CallStatic("quiet", "x");  // not described: not journaled
    NativeJournal::Write("report", {std::string("direct"), true, int32_t{5}});  // extra argument gets a name

    const auto lines = ReadLines(NativeJournal::Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(NativeJournal::Path(), dir.Path() + "/data/" + NativeJournal::FileName);
    EXPECT_EQ(lines[0]["call"], "report");
    EXPECT_EQ(lines[0]["event"], "counting");
    EXPECT_EQ(lines[0]["value"], "a,1,b");
    EXPECT_TRUE(lines[0]["time"].is_number_integer());
    EXPECT_EQ(lines[1]["event"], "direct");
    EXPECT_EQ(lines[1]["value"], true);
    // The made-up name carries the zero-based position: the third argument has index 2.
    EXPECT_EQ(lines[1]["arg2"], 5);
}

// A full journal is set aside whole (the one before it dropped) and the next line begins a new file.
TEST_F(NativeLayerTest, AFullJournalIsSetAsideAndANewOneBegins) {
    NativeJournal::Describe("report", {"event", "value"});
    const std::string previous = dir.Path() + "/data/" + NativeJournal::PreviousFileName;
    // This older content has to disappear: the previous file is later compared with the full
    // journal exactly.
    ASSERT_TRUE(FileSystem::WriteAllText(previous, "older\n"));
    // Exactly MaxBytes long, so reaching the bound already counts as full. The filler is not JSON,
    // so ReadLines would also fail if the new line were appended to it.
    const std::string full(NativeJournal::MaxBytes, 'x');
    ASSERT_TRUE(FileSystem::WriteAllText(NativeJournal::Path(), full));
    NativeJournal::Write("report", {std::string("next"), std::string("1")});

    const auto lines = ReadLines(NativeJournal::Path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "next");
    EXPECT_EQ(FileSystem::ReadAllText(previous), full);
    // Under the bound, lines are appended.
    NativeJournal::Write("report", {std::string("after"), std::string("2")});
    EXPECT_EQ(ReadLines(NativeJournal::Path()).size(), 2u);
}

TEST_F(NativeLayerTest, PlatformDefaultsAreDesktopOnline) {
    EXPECT_EQ(Platform::runtimePlatform(), RuntimePlatform::Desktop);
    EXPECT_FALSE(Platform::IsAndroid());
    EXPECT_NE(Platform::internetReachability(), NetworkReachability::NotReachable);
    // Taken before the override, so that the value after Reset can be compared with it.
    const ScreenRect whole = Platform::safeArea();
    EXPECT_EQ(whole.yMax(), static_cast<float>(Screen::height()));
    Platform::SetSafeArea({0, 0, 1080, 1800});
    EXPECT_EQ(Platform::safeArea().yMax(), 1800.0f);
    Platform::SetRuntimePlatform(RuntimePlatform::Android);
    EXPECT_TRUE(Platform::IsAndroid());
    Platform::Reset();
    EXPECT_FALSE(Platform::IsAndroid());
    EXPECT_EQ(Platform::safeArea(), whole);
}

}  // namespace
