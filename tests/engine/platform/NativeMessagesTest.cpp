/*
 * Checks the queue that carries text messages to the components of a game object found by name.
 * Send only queues; a later Step delivers, and Receiver notes what it got as "label:text" in a
 * global list that the fixture empties before its tests. The last test does without the fixture
 * and builds its own Runtime, because it looks at the queue after that runtime has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/NativeMessages.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {

std::vector<std::string> g_received;

class Receiver : public Component, public NativeMessageReceiver {
public:
    explicit Receiver(std::string label = "r") : label_(std::move(label)) {}
    // Attaching again from a second or third receiver must not deliver a message twice, as the
    // test with several receivers shows.
    void Awake() override { NativeMessages::Attach(); }
    bool ReceiveNativeMessage(const std::string& operation, const std::string& text) override {
        // False means the message was not taken. If no receiver takes it, a warning is logged.
        if (operation != "OnReceiveMessage") return false;
        g_received.push_back(label_ + ":" + text);
        // The answer reads "echoed", not "echo", so it does not set off another one and the
        // exchange ends after two frames.
        if (text == "echo") NativeMessages::Send(gameObject()->name(), operation, "echoed");
        return true;
    }

private:
    std::string label_;
};

class NativeMessagesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_received.clear();
    }
};

TEST_F(NativeMessagesTest, DeliveredInOrderOnALaterFrame) {
    GameObject* go = GameObject::Create("Bridge");
    go->AddComponent<Receiver>();
    NativeMessages::Send("Bridge", "OnReceiveMessage", "one");
    NativeMessages::Send("Bridge", "OnReceiveMessage", "two");
    EXPECT_TRUE(g_received.empty());
    EXPECT_EQ(NativeMessages::PendingCount(), 2u);
    Step();
    EXPECT_EQ(g_received, (std::vector<std::string>{"r:one", "r:two"}));
    EXPECT_EQ(NativeMessages::PendingCount(), 0u);
}

TEST_F(NativeMessagesTest, MessageSentWhileDeliveringWaitsForTheNextFrame) {
    GameObject::Create("Bridge")->AddComponent<Receiver>();
    NativeMessages::Send("Bridge", "OnReceiveMessage", "echo");
    Step();
    EXPECT_EQ(g_received, (std::vector<std::string>{"r:echo"}));
    Step();
    EXPECT_EQ(g_received, (std::vector<std::string>{"r:echo", "r:echoed"}));
}

TEST_F(NativeMessagesTest, EveryEnabledReceiverOfTheObjectTakesIt) {
    GameObject* go = GameObject::Create("Bridge");
    go->AddComponent<Receiver>("a");
    // Disabled only after it was added, so it sits between the two others and shows that skipping
    // it leaves their order intact.
    go->AddComponent<Receiver>("b")->SetEnabled(false);
    go->AddComponent<Receiver>("c");
    NativeMessages::Send("Bridge", "OnReceiveMessage", "m");
    Step();
    EXPECT_EQ(g_received, (std::vector<std::string>{"a:m", "c:m"}));
}

TEST_F(NativeMessagesTest, UndeliverableMessagesAreDroppedWithAWarning) {
    GameObject::Create("Bridge")->AddComponent<Receiver>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Receiver>();
    // An inactive object counts as missing: its warning has the same wording as the one for a name
    // that was never created.
    hidden->SetActive(false);
    TestSupport::LogCapture log;
    NativeMessages::Send("Nobody", "OnReceiveMessage", "lost");
    NativeMessages::Send("Hidden", "OnReceiveMessage", "lost too");
    NativeMessages::Send("Bridge", "NoSuchOperation", "unknown");
    Step();
    EXPECT_TRUE(g_received.empty());
    EXPECT_TRUE(log.Has(LogType::Warning, "native message for missing object Nobody dropped: lost"));
    EXPECT_TRUE(log.Has(LogType::Warning, "missing object Hidden"));
    EXPECT_TRUE(log.Has(LogType::Warning, "native message NoSuchOperation not taken by Bridge: unknown"));
}

TEST(NativeMessagesLifetime, PendingMessagesDieWithTheirRuntime) {
    {
        // Declared before the runtime so that it is destroyed after it, which keeps the data
        // folder in place while the runtime shuts down.
        TestSupport::TempFolder dir;
        RuntimeOptions o;
        o.dataRoot = dir.Path();
        Runtime runtime(o);
        NativeMessages::Attach();
        // No frame is stepped, so this message is still queued when the scope ends.
        NativeMessages::Send("Bridge", "OnReceiveMessage", "late");
    }
    EXPECT_EQ(NativeMessages::PendingCount(), 0u);
}

}  // namespace
