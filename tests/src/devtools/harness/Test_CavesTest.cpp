/*
 * Tests the cave items and the train panel against the saved layout: the colour and tip shown for
 * each animation state, the answers sent three seconds after a timed step, and what taps on a cave
 * do. A test first edits the saved record, then sends a request or taps, and the panel reads its
 * state from that record. Frames are stepped at a fixed length, so an answer can be pinned to
 * within a frame or so of its due time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "devtools/harness/Test_Cave.h"
#include "devtools/harness/Test_Caves.h"
#include "devtools/harness/Test_Train.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/AnimEndEvent.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "save/SaveInfoManager.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "ui/framework/UIManager.h"

using namespace Brenlow::UI;
using Brenlow::UI::ForTest::Test_Cave;
using Brenlow::UI::ForTest::Test_Caves;
using TestSupport::Heard;
using TestSupport::StandardLayout;

namespace {

// At 30 frames a second the 3 s delay is 90 frames, so the tests look after 89 frames and again
// after 91.
constexpr float Frame = 1.0f / 30.0f;
// This matches none of the state colours below, so an item still showing it has not been
// refreshed.
constexpr Engine::Color Unset{0.1f, 0.2f, 0.3f, 1.0f};
constexpr Engine::Color Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, Cyan{0, 1, 1, 1}, Magenta{1, 0, 1, 1},
    Gray{0.5f, 0.5f, 0.5f, 1}, White{1, 1, 1, 1};

class CavePanelTest : public TestSupport::SimTest {
protected:
    // The layout must be loaded before caves are looked up. Init is left to each test, so that the
    // records can be prepared first.
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        LoadLayout(StandardLayout::Build());
        caves = Test_Caves::Create(nullptr, 520.0f);
    }
    MineralCaveDetailInfo& Cave(const std::string& id) {
        for (MineralCaveDetailInfo& c : *save().MineralCaveInfo_Save())
            if (c.areaID == id) return c;
        throw std::runtime_error("no cave " + id);
    }
    // Refers to the first saved train, so the layout must hold at least one.
    TrainDetailInfo& Train() { return *save().TrainDetailInfo_Save()->begin(); }
    Test_Cave& Item(size_t i) { return *caves->_itemList.at(i); }
    // The request names only the cave. The state, mineral and train found in the answer must
    // therefore come from the saved record.
    static void MineralRequest(const std::string& caveID) {
        auto c = std::make_shared<MineralAnimContext>();
        c->areaID = caveID;
        AnimStartEvent::Trigger(UIAnimType::Mineral, c);
    }
    // Answers of other kinds are skipped, and the contexts are copied so that the result does not
    // change as more arrive.
    std::vector<MineralAnimContext> MineralAnswers() const {
        std::vector<MineralAnimContext> out;
        for (const AnimEndEvent& e : answers.all)
            if (auto* c = dynamic_cast<MineralAnimContext*>(e.context.get())) out.push_back(*c);
        return out;
    }
    size_t WindowsAsked() { return UIManager::I()->RequestedWindows().size(); }

    Test_Caves* caves = nullptr;
    // Collects answers for the whole test, so a test that checks several cases clears it before
    // each one.
    Heard<AnimEndEvent> answers;
};

TEST_F(CavePanelTest, AnItemPerSavedCaveAnsweringTheCartsTimedStepFromTheRecord) {
    struct Case {
        MineralCaveAnimState state;
        Engine::Color colour;
        bool tip;
        // The step expected back after 3 s; none for states in which the cart has nothing to
        // finish.
        std::optional<MineralCaveAnimState> answer;
    };
    const Case cases[] = {
        {MineralCaveAnimState::WaitUnlock, Gray, true, std::nullopt},
        {MineralCaveAnimState::Free, White, false, std::nullopt},
        {MineralCaveAnimState::MoveToTar, Green, false, MineralCaveAnimState::MoveToTar},
        {MineralCaveAnimState::PutDownRes, Blue, false, MineralCaveAnimState::PutDownRes},
        {MineralCaveAnimState::Back, Cyan, false, MineralCaveAnimState::Back},
    };
    caves->Init();
    ASSERT_EQ(caves->_itemList.size(), 2u);
    EXPECT_FALSE(caves->m_Item->gameObject()->activeSelf()) << "the template is hidden";
    EXPECT_EQ(Item(0)._areaID, "caveArea_01");
    EXPECT_EQ(Item(0).m_IDText->text(), "矿洞\n" + std::to_string(Cave("caveArea_01").mineralId));
    MineralCaveDetailInfo& cave = Cave("caveArea_01");
    cave.tarTrainAreaID = "mineralTrain";
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        cave.animState = c.state;
        answers.all.clear();
        // The item repaints as soon as the request arrives; only the answer is delayed.
        MineralRequest("caveArea_01");
        EXPECT_EQ(Item(0).m_selfImage->color(), c.colour);
        EXPECT_EQ(Item(0).m_TouchTip->gameObject()->activeSelf(), c.tip);
        // The record moves on before the answer goes out: the train kept is the one of the start.
        cave.tarTrainAreaID = "otherTrain";
        // After 89 frames, about 2.97 s, nothing may have arrived. Two more frames make about 3.03
        // s.
        Step(89, Frame);
        EXPECT_TRUE(MineralAnswers().empty());
        Step(2, Frame);
        const auto got = MineralAnswers();
        if (c.answer) {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].state, *c.answer);
            EXPECT_EQ(got[0].areaID, "caveArea_01");
            EXPECT_EQ(got[0].mineralID, cave.mineralId);
            EXPECT_EQ(got[0].trainAreaID, "mineralTrain");
        } else {
            EXPECT_TRUE(got.empty());
        }
        // Put back so that the next case starts with the train its answer is expected to name.
        cave.tarTrainAreaID = "mineralTrain";
    }
    // A request of the other cave leaves this item alone.
    cave.animState = MineralCaveAnimState::Back;
    // The last case left the item Cyan, which is also the colour for Back, so a wrong refresh
    // would go unnoticed without this marker colour.
    Item(0).m_selfImage->SetColor(Unset);
    MineralRequest("caveArea_02");
    EXPECT_EQ(Item(0).m_selfImage->color(), Unset);
}

TEST_F(CavePanelTest, ATapUnlocksAWaitingCaveAndTheUnlockRefreshesTheItem) {
    MineralCaveDetailInfo& cave = Cave("caveArea_01");
    // Both fields are set before Init, so the item starts out with its tip showing.
    cave.animState = MineralCaveAnimState::WaitUnlock;
    cave.state = UIBuildingState::Locked;
    caves->Init();
    EXPECT_TRUE(Item(0).m_TouchTip->gameObject()->activeSelf());
    AdvanceSeconds(1);
    Item(0).m_SelfBtn->onClick().Invoke();
    EXPECT_EQ(cave.state, UIBuildingState::Unlock);
    EXPECT_EQ(Item(0).m_selfImage->color(), White);
    EXPECT_FALSE(Item(0).m_TouchTip->gameObject()->activeSelf());
    EXPECT_EQ(Item(0).fircount, 1) << "the unlock tap does not count";
}

TEST_F(CavePanelTest, TapsOnACaveWithMineralsAlternateBetweenSendingTheCartAndTheWindow) {
    MineralCaveDetailInfo& cave = Cave("caveArea_01");
    cave.state = UIBuildingState::Unlock;
    cave.level = 1;
    cave.animState = MineralCaveAnimState::Free;
    // Sending the cart needs minerals in the cave and an unlocked, free train that takes this
    // mineral. The lines below set all of that up.
    cave.mineralCapCur = 5;
    TrainDetailInfo& train = Train();
    train.state = UIBuildingState::Unlock;
    train.animState = TrainAnimState::Free;
    train.props.clear();
    train.props.emplace_back().propID = cave.mineralId;
    caves->Init();

    // The list of requested windows is compared with its earlier size, so requests made before
    // this point do not matter.
    const size_t before = WindowsAsked();
    Item(0).m_SelfBtn->onClick().Invoke();
    Item(0).m_SelfBtn->onClick().Invoke();  // refused by the click throttle: not counted
    // The counter starts at 1, and two taps in the same moment raise it only to 2.
    EXPECT_EQ(Item(0).fircount, 2);
    EXPECT_EQ(cave.animState, MineralCaveAnimState::MoveToTar) << "the first tap sent the cart";
    EXPECT_EQ(Item(0).m_selfImage->color(), Green) << "its request refreshed the item";
    EXPECT_EQ(WindowsAsked(), before);
    // A second of game time lets the click throttle expire, so the next tap is accepted and takes
    // the counter to 3.
    AdvanceSeconds(1);
    Item(0).m_SelfBtn->onClick().Invoke();
    EXPECT_EQ(Item(0).fircount, 3);
    EXPECT_EQ(WindowsAsked(), before + 1) << "the second opens the cave window";
}

// Reuses the cave fixture unchanged under its own suite name. The cave panel is created here too,
// but its Init is not called.
class TrainPanelTest : public CavePanelTest {};

TEST_F(TrainPanelTest, TheTrainShowsItsStateAndAnswersItsTimedStepsOnAnyTrainRequest) {
    struct Case {
        TrainAnimState state;
        Engine::Color colour;
        std::optional<TrainAnimState> answer;
    };
    const Case cases[] = {
        {TrainAnimState::Free, White, std::nullopt},
        {TrainAnimState::Leave, Green, TrainAnimState::Leave},
        {TrainAnimState::WaitForback, Blue, std::nullopt},
        {TrainAnimState::Back, Cyan, TrainAnimState::Back},
        {TrainAnimState::Reward, Magenta, std::nullopt},
        {TrainAnimState::UnlockBack, Gray, TrainAnimState::UnlockBack},
    };
    Test_Train* panel = Test_Train::Create(nullptr, "mineralTrain");
    TrainDetailInfo& train = Train();
    // The state is set before InitPanel, so the panel starts from a known record.
    train.animState = TrainAnimState::Free;
    panel->InitPanel();
    EXPECT_EQ(panel->m_IDText->text(), "火车\nmineralTrain");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        train.animState = c.state;
        answers.all.clear();
        auto request = std::make_shared<TrainAnimContext>();
        request->areaID = "any_train";  // not compared
        AnimStartEvent::Trigger(UIAnimType::Train, request);
        EXPECT_EQ(panel->m_selfImage->color(), c.colour);
        Step(89, Frame);
        // The whole list is checked here, not just train answers, so nothing else may answer this
        // request either.
        EXPECT_TRUE(answers.all.empty());
        Step(2, Frame);
        if (c.answer) {
            ASSERT_EQ(answers.all.size(), 1u);
            auto* got = dynamic_cast<TrainAnimContext*>(answers.all[0].context.get());
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->state, *c.answer);
            // The answer carries the panel's own area, not the any_train of the request.
            EXPECT_EQ(got->areaID, "mineralTrain");
        } else {
            EXPECT_TRUE(answers.all.empty());
        }
    }
}

}  // namespace
