/*
 * Writes log entries of several kinds with the component in place and checks which of them reach
 * the native layer, and in what text. On the Android path only exceptions are forwarded, message
 * and stack trace joined into one string, and only while the component is enabled; otherwise they
 * end up in the log file.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "platform/HandleLogManager.h"
#include "src/platform/PlatformFixture.h"
#include "support/LogCapture.h"

using namespace Brenlow::NativeBridge;
using Engine::NativeArgs;

namespace {

class HandleLogManagerTest : public PlatformTests::PlatformFixture {};

TEST_F(HandleLogManagerTest, ForwardsOnlyExceptionsWhileEnabled) {
    Android();
    TestSupport::LogCapture quiet;
    auto* handler = Engine::GameObject::Create("Log")->AddComponent<HandleLogManager>();
    Engine::Log::Info("plain");
    Engine::Log::Warning("warned");
    Engine::Log::Error("failed");
    Engine::Log::Exception("m", "s");
    Engine::Log::Exception("null reference", "at A.B()\nat C.D()");
    const auto sent = native->CallsTo("sendLogException");
    // Five entries were logged and two arrive, the exceptions. The ASSERT also guards the indexing
    // below.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].args, (NativeArgs{std::string("logString: m  , stackTrace:s")}));
    EXPECT_EQ(sent[1].args,
              (NativeArgs{std::string("logString: null reference  , stackTrace:at A.B()\nat C.D()")}));

    handler->SetEnabled(false);
    Engine::Log::Exception("after", "x");
    // CountOf covers the whole test, so an unchanged 2 means the disabled component sent nothing.
    EXPECT_EQ(native->CountOf("sendLogException"), 2);
    handler->SetEnabled(true);
    Engine::Log::Exception("again", "y");
    EXPECT_EQ(native->CountOf("sendLogException"), 3);
}

TEST_F(HandleLogManagerTest, OffThePhoneTheExceptionGoesToTheDeveloperLog) {
    TestSupport::LogCapture quiet;
    // Android() is not called here, which is what selects the log file.
    Engine::GameObject::Create("Log")->AddComponent<HandleLogManager>();
    Engine::Log::Exception("m", "s");
    // Logged from inside a log listener: written to the log file, not handed to listeners again.
    const auto text = Engine::FileSystem::ReadAllText(Engine::Log::FilePath());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("-------SendLogException :  logString: m  , stackTrace:s , "), std::string::npos);
    EXPECT_TRUE(native->Calls().empty());
}

}  // namespace
