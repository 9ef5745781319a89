/*
 * Tests the harness's shared bubbles: how they are shown, tapped, hidden, reused and dropped with
 * their scene, and how a porter panel turns special event requests into them. The bubble list and
 * its functions are static on the root class, while the bubbles themselves are children of the
 * current root, so a root with a template must exist before a bubble is shown. Taps are made by
 * invoking a button's click event directly, and panel answers are collected as AnimEndEvents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Debuger.h"
#include "devtools/harness/Test.h"
#include "devtools/harness/Test_Bubble.h"
#include "devtools/harness/Test_Porter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/AnimEndEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "save/SaveInfoManager.h"
#include "support/LogCapture.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

using namespace Brenlow::UI;
using Root = Brenlow::UI::Test;  // gtest has a Test of its own
using TestSupport::Heard;
using TestSupport::StandardLayout;

namespace {

Engine::GameObject* Node(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->AddComponent<Engine::UI::RectTransform>();
    return go;
}

// A harness root carrying only its bubble template.
Root* MakeRoot() {
    Engine::GameObject* go = Node("Test", nullptr);
    // The object stays inactive while the component and its template are added and is switched on
    // last, so the root becomes active with bubbleItem already set.
    go->SetActive(false);
    auto* root = go->AddComponent<Root>();
    root->bubbleItem = Test_Bubble::Create(go->transform());
    go->SetActive(true);
    return root;
}

// Each call makes a fresh parentless object, so anchors of different bubbles never share a
// position.
Engine::Transform* At(float x, float y) {
    Engine::GameObject* go = Node("Anchor", nullptr);
    go->transform()->SetPosition({x, y, 0});
    return go->transform();
}

class BubbleTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        root = MakeRoot();
    }
    Root* root = nullptr;
};

TEST_F(BubbleTest, AHiddenBubbleIsHandedOutAgainAndEveryBubbleStandsAtItsPanel) {
    // One counter per bubble shows which action a tap ran. The actions hold references to this
    // array, so they are valid only inside this test.
    int taps[3] = {0, 0, 0};
    Root::ShowBubble(At(10, 20), "e1", "偷懒", [&] { ++taps[0]; });
    Root::ShowBubble(At(30, 40), "e2", "打瞌睡", [&] { ++taps[1]; });
    ASSERT_EQ(Root::bubbleList.size(), 2u);
    Test_Bubble* first = Root::bubbleList[0].Get();
    EXPECT_EQ(first->transform()->parent(), root->transform());
    EXPECT_EQ(first->text->text(), "偷懒");
    EXPECT_EQ(first->transform()->position().x, 10.0f);
    EXPECT_EQ(Root::bubbleList[1]->transform()->position().y, 40.0f);

    Root::HideBubble("e1");
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->text->text(), "");
    // Invoking the event directly works on an inactive object too, so this shows that hiding
    // disarmed the action and did not merely put the button out of reach.
    first->selfBtn->onClick().Invoke();
    EXPECT_EQ(taps[0], 0) << "a hidden bubble answers nothing";

    Root::ShowBubble(At(50, 60), "e3", "高温工作", [&] { ++taps[2]; });
    // Three bubbles have been asked for but the list still has two, because e3 took over the
    // object that e1 left.
    ASSERT_EQ(Root::bubbleList.size(), 2u);
    EXPECT_EQ(Root::bubbleList[0].Get(), first) << "the hidden one is reused";
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->id, "e3");
    EXPECT_EQ(first->transform()->position().x, 50.0f);

    // The second tap finds the action already spent, so the counter stops at 1 although the bubble
    // is still visible.
    first->selfBtn->onClick().Invoke();
    first->selfBtn->onClick().Invoke();
    EXPECT_EQ(taps[2], 1) << "a bubble answers once";
    EXPECT_EQ(taps[1], 0) << "a copy's button runs only its own bubble";
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "it stays until its panel hides it";
}

TEST_F(BubbleTest, HidingAnUnknownIdOnlyLogsAndAHiddenOneIsHiddenAgain) {
    // The message for an unknown id goes through the debug log. Without this the check that no
    // message appears for e1 would prove nothing.
    Debuger::EnableDebug(true);
    Root::ShowBubble(At(0, 0), "e1", "x", [] {});
    Root::HideBubble("e1");
    // Capturing starts after the first hide, so only the repeated one and the unknown id are
    // examined.
    TestSupport::LogCapture log;
    Root::HideBubble("e1");
    EXPECT_FALSE(Root::bubbleList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(log.Has(Engine::LogType::Info, "无此气泡id:e1"));
    Root::HideBubble("nobody");
    EXPECT_TRUE(log.Has(Engine::LogType::Info, "事件 bubble 无此气泡id:nobody"));
    EXPECT_EQ(Root::bubbleList.size(), 1u);
}

TEST_F(BubbleTest, OnlyTheSixWorkerEventsHaveBubbleNames) {
    // The names cover kinds 4 to 9; 3 and 10 test the borders on both sides. Casting from int
    // keeps the table independent of the enumerator names.
    const std::pair<int, const char*> names[] = {
        {0, ""},           {1, ""},         {3, ""},           {4, "偷懒"},       {5, "打瞌睡"},
        {6, "机器卡松鼠"}, {7, "高温工作"}, {8, "吹口哨哼歌"}, {9, "白日梦幻想"}, {10, ""}};
    for (const auto& [kind, name] : names)
        EXPECT_EQ(Root::GetBubbleName(static_cast<UIEventType>(kind)), name) << kind;
}

TEST_F(BubbleTest, BubblesGoneWithTheirSceneAreNeverHandedOutAgain) {
    Root::ShowBubble(At(0, 0), "e1", "x", [] {});
    Root::HideBubble("e1");
    Engine::Object::Destroy(root->gameObject());
    // A frame is run so that the destruction has been carried out before the list is used again.
    Step(1);
    Root::HideBubble("e1");  // no live bubble carries it
    Root* next = MakeRoot();
    Root::ShowBubble(At(0, 0), "e2", "y", [] {});
    // Two bubbles were shown in all, yet one entry is left: the dead one was removed, and the new
    // one hangs under the new root.
    ASSERT_EQ(Root::bubbleList.size(), 1u);
    EXPECT_EQ(Root::bubbleList[0]->transform()->parent(), next->transform());
    EXPECT_EQ(Root::bubbleList[0]->id, "e2");
}

TEST_F(BubbleTest, APorterPanelShowsItsAreasBubbleAndTheTapAnswersWithTheRequest) {
    LoadLayout(StandardLayout::Build());
    Engine::GameObject* go = Node("Porter", nullptr);
    go->AddComponent<Engine::UI::Image>();
    go->AddComponent<Engine::UI::Button>();
    auto* panel = go->AddComponent<Test_Porter>();
    // The record ties the panel to porterArea_02, which is why the request for porterArea_03 below
    // shows nothing.
    panel->Init(save().PorterInfo_Save()->TryGet("porterArea_02"));
    Heard<AnimEndEvent> answers;
    auto request = [](const std::string& area, UIEventType type, UIEventState state) {
        auto c = std::make_shared<SpecialEventAnimContext>();
        c->areaID = area;
        c->eventType = type;
        c->state = state;
        // The id depends only on the area, so a Start and a Complete for the same area name the
        // same event even though each is its own record.
        c->id = "ev_" + area;
        AnimStartEvent::Trigger(UIAnimType::SpecialEvent, c);
        // The context is returned so that the test can compare it by address with the one in the
        // answer.
        return c;
    };
    request("porterArea_03", UIEventType::rest, UIEventState::Start);         // another area
    request("porterArea_02", UIEventType::richsponsor, UIEventState::Start);  // not a bubble kind
    EXPECT_TRUE(Root::bubbleList.empty());
    auto shown = request("porterArea_02", UIEventType::whistle, UIEventState::Start);
    ASSERT_EQ(Root::bubbleList.size(), 1u);
    Test_Bubble* bubble = Root::bubbleList[0].Get();
    EXPECT_EQ(bubble->text->text(), "吹口哨哼歌");
    bubble->selfBtn->onClick().Invoke();
    // A single answer also shows that the two requests refused above were not answered.
    ASSERT_EQ(answers.all.size(), 1u);
    EXPECT_EQ(answers.all[0].animType, UIAnimType::SpecialEvent);
    EXPECT_EQ(answers.all[0].context.get(), shown.get()) << "the request's own record";
    // Complete takes the bubble away; the tap alone had only sent the answer.
    request("porterArea_02", UIEventType::whistle, UIEventState::Complete);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

}  // namespace
