/*
 * Drives the forest and hut panels through the events they listen to and checks what they show and
 * answer. The fixture starts the harness, picks the Forest1 panel and brings its trees to one
 * common state; a test then edits trees in the save, publishes a request or calls the panel, and
 * moves time with Seconds or OnUpdate. Results are read from a tree's cell, found by tree ID, and
 * from an AnswerLog, which holds only what was published since it was made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnswerLog.h"
#include "core/BigNum.h"
#include "devtools/harness/HarnessLayout.h"
#include "devtools/harness/HarnessWidgets.h"
#include "devtools/harness/Test_Forest.h"
#include "devtools/harness/Test_Harvest.h"
#include "devtools/harness/Test_Planter.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "events/AreaEvent.h"
#include "save/SaveInfoManager.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/HarnessRun.h"
#include "support/LogCapture.h"
#include "ui/framework/UIManager.h"

using namespace Brenlow::UI;

namespace {

// The forest and hut panels of a started harness. Production is held so that only the test moves trees.
class ForestPanel : public TestSupport::HarnessRun {
protected:
    // The order matters: the panels are searched through root once Start has succeeded, and a
    // failed step ends the set-up before a null pointer is used.
    void SetUp() override {
        HarnessRun::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
        ProfitManager::I()->StopUpdate(true);
        // There is more than one forest, so the class alone does not pick the panel; its area must
        // match too.
        for (const auto& p : root->Panels())
            if (auto* f = dynamic_cast<Test_Forest*>(p.Get()); f && f->AreaID() == HarnessLayout::Forest1)
                forest = f;
        ASSERT_NE(forest, nullptr);
        // Points into the save's own list, so a state set through it is the state the panel sees.
        trees = &SaveInfoManager::I()->GetForestAreaInfo(HarnessLayout::Forest1)->trees;
        // With no tree being cut at the outset, a poll answers just the trees that a test marks.
        for (Tree& t : *trees) t.state = UITreeState::CouldCut;
    }

    // Publishes a request for a tree as the simulation would, always for Forest1. A test that
    // needs another area or a coin amount builds its context by hand.
    std::shared_ptr<ForestAnimContext> Request(ForestAnimType type, Tree& tree) {
        auto c = std::make_shared<ForestAnimContext>();
        c->type = type;
        c->areaID = HarnessLayout::Forest1;
        c->tree = &tree;
        AnimStartEvent::Trigger(UIAnimType::Forest, c);
        return c;
    }

    // Gives the first panel of class P in the root's order, or null if there is none, so callers
    // assert on the result before using it.
    template <class P>
    P* PanelOf() const {
        for (const auto& p : root->Panels())
            if (auto* typed = dynamic_cast<P*>(p.Get())) return typed;
        return nullptr;
    }

    Test_Forest* forest = nullptr;
    SaveList<Tree>* trees = nullptr;
};

TEST_F(ForestPanel, ShowsEveryTreeInTheOrderOfItsId) {
    // Spare cells are allowed; too few would leave a tree without one.
    ASSERT_GE(forest->treeList.size(), trees->size());
    for (const Tree& t : *trees) {
        Test_Tree* cell = forest->CellOf(t.ID);
        ASSERT_NE(cell, nullptr) << t.ID;
        // Compares addresses: the cell must refer to the tree in the save, not to an equal copy.
        EXPECT_EQ(cell->ShownTree(), &t);
        EXPECT_EQ(cell->idText->text(), std::to_string(t.ID));
        // The place among the siblings is the last three digits of the ID, so a tree whose ID ends
        // in 004 sits at index 4.
        EXPECT_EQ(cell->transform()->GetSiblingIndex(), t.ID % 1000);
    }
}

TEST_F(ForestPanel, PollAnswersEachTreeBeingCutOnceASecondAboveOne) {
    AnswerLog log;
    (*trees)[2].state = UITreeState::Cutting;
    (*trees)[5].state = UITreeState::Cutting;
    // Tree 2 is requested twice and tree 5 not at all, yet each is expected once per poll: the
    // poll goes by the trees' state, not by the requests received.
    Request(ForestAnimType::CuttingTree, (*trees)[2]);
    Request(ForestAnimType::CuttingTree, (*trees)[2]);
    forest->OnUpdate(1.5f, 1.5f);  // a poll: the timer starts again from 0
    // The simulation takes the answers as the felling goes on; the trees are put back to being cut.
    (*trees)[2].state = (*trees)[5].state = UITreeState::Cutting;
    // Drops what the first poll answered, so that the counts below belong to the next one.
    log.answers.clear();
    forest->OnUpdate(1.0f, 1.0f);
    EXPECT_TRUE(log.answers.empty()) << "exactly one second fired the poll";
    // Brings the timer from 1.0 to 1.001; the limit has to be passed, not just reached.
    forest->OnUpdate(0.001f, 0.001f);
    const auto answers = log.Answers<ForestAnimContext>();
    ASSERT_EQ(answers.size(), 2u);
    // Answers come in the order of the tree list, 2 before 5.
    EXPECT_EQ(answers[0]->tree.get(), &(*trees)[2]);
    EXPECT_EQ(answers[1]->tree.get(), &(*trees)[5]);
    for (const auto* a : answers) EXPECT_EQ(a->type, ForestAnimType::CuttingTree);
    // With nothing being cut a poll sends nothing.
    (*trees)[2].state = (*trees)[5].state = UITreeState::CouldCut;
    forest->OnUpdate(1.5f, 1.5f);
    // Still the two answers of the earlier poll, although 1.5 s is enough to fire another.
    EXPECT_EQ(log.answers.size(), 2u);
}

TEST_F(ForestPanel, FelledTreeIsAnsweredAfterThreeSecondsAndLeftEmpty) {
    AnswerLog log;
    Tree& tree = (*trees)[3];
    tree.state = UITreeState::CuttingDown;
    // A real worker is set so that the reset to -1 can be seen afterwards.
    tree.workerID = 101000;
    Request(ForestAnimType::CuttingDownTree, tree);
    // 2.9 s and then 0.2 s more bracket the three-second delay: nothing at 2.9, one answer by 3.1.
    Seconds(2.9f);
    EXPECT_TRUE(log.answers.empty());
    Seconds(0.2f);
    const auto answers = log.Answers<ForestAnimContext>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->type, ForestAnimType::CuttingDownTree);
    EXPECT_EQ(answers[0]->tree.get(), &tree);
    EXPECT_EQ(tree.state, UITreeState::Space);
    EXPECT_EQ(tree.workerID, -1);
    EXPECT_EQ(forest->CellOf(tree.ID)->process->color(), TestColors::Gray);
}

TEST_F(ForestPanel, PlantingRequestIsOnlyLoggedNotPaidAgain) {
    Tree& tree = (*trees)[0];
    tree.state = UITreeState::Growing;
    // Taken before the request, whose 500 coins must show up in the log line but not in this
    // amount.
    const BigNum gold = PropsHelper::GetGoldNum();
    TestSupport::LogCapture log;
    auto c = std::make_shared<ForestAnimContext>();
    c->type = ForestAnimType::StartGrowing;
    c->areaID = HarnessLayout::Forest1;
    c->tree = &tree;
    c->coin = BigNum(500);
    AnimStartEvent::Trigger(UIAnimType::Forest, c);
    EXPECT_EQ(PropsHelper::GetGoldNum().ToValueStr(), gold.ToValueStr());
    EXPECT_TRUE(log.Has(Engine::LogType::Info, "森林 播种完树获得 500 金币"));
    EXPECT_EQ(forest->CellOf(tree.ID)->process->color(), TestColors::Red);
}

TEST_F(ForestPanel, CellShowsStateColourAndWorkerAndAnswersAWaitingPlanter) {
    struct Case {
        UITreeState state;
        int workerID;
        Engine::Color colour;
        const char* text;
    };
    // The worker shows only in some states: CouldCut hides worker 5 and Growing hides 201000.
    // Where it does show, -1 means nobody and gives an empty text, while 0 is a worker like the
    // rest.
    const Case cases[] = {
        {UITreeState::CouldCut, 5, TestColors::Green, ""},
        {UITreeState::Cutting, 101000, TestColors::Yellow, "101000"},
        {UITreeState::Space, -1, TestColors::Gray, ""},
        {UITreeState::Planting, 201000, TestColors::White, "201000"},
        {UITreeState::Growing, 201000, TestColors::Red, ""},
        {UITreeState::WaitForCutDown, -1, TestColors::Gray, ""},
        {UITreeState::WaitForCutDown, 0, TestColors::Gray, "0"},
        {UITreeState::WaitForPlant, 201001, TestColors::Cyan, "201001"},
    };
    Tree& tree = (*trees)[4];
    Test_Tree* cell = forest->CellOf(tree.ID);
    // One cell goes through all the rows, so each must overwrite what the row before left. The
    // last one leaves it cyan, which the falling check below relies on.
    for (const Case& c : cases) {
        tree.state = c.state;
        tree.workerID = c.workerID;
        forest->ChangeTreeState(&tree, nullptr);
        EXPECT_EQ(cell->process->color(), c.colour) << static_cast<int>(c.state);
        EXPECT_EQ(cell->text->text(), c.text) << static_cast<int>(c.state) << " " << c.workerID;
    }
    // Falling keeps what the cell showed.
    tree.state = UITreeState::CuttingDown;
    forest->ChangeTreeState(&tree, nullptr);
    EXPECT_EQ(cell->process->color(), TestColors::Cyan);
    AnswerLog log;
    Seconds(3.1f);
    const auto answers = log.Answers<ForestAnimContext>();
    // The one answer comes from the WaitForPlant row; showing the tree as falling neither cancels
    // it nor adds a second.
    ASSERT_EQ(answers.size(), 1u) << "the waiting tree's StartPlanting after 3 s";
    EXPECT_EQ(answers[0]->type, ForestAnimType::StartPlanting);
    EXPECT_EQ(answers[0]->tree.get(), &tree);
}

TEST_F(ForestPanel, UnknownTreeAndOtherForestsAreLeftAlone) {
    TestSupport::LogCapture log;
    Tree stranger;
    stranger.ID = 999999;
    Request(ForestAnimType::CuttingTree, stranger);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "无此树ID"));
    Tree& tree = (*trees)[1];
    Test_Tree* cell = forest->CellOf(tree.ID);
    const Engine::Color before = cell->process->color();
    tree.state = UITreeState::Growing;
    auto other = std::make_shared<ForestAnimContext>();
    other->type = ForestAnimType::StartGrowing;
    // The tree is one of Forest1's and is Growing, so a panel that ignored the area would find its
    // cell and repaint it.
    other->areaID = HarnessLayout::Forest2;
    other->tree = &tree;
    AnimStartEvent::Trigger(UIAnimType::Forest, other);
    EXPECT_EQ(cell->process->color(), before);
}

TEST_F(ForestPanel, MoreTreesThanCellsMakesMoreCells) {
    Engine::GameObject* go = Engine::GameObject::Create("SmallForest", forest->transform()->parent());
    go->AddComponent<Engine::UI::RectTransform>();
    auto* small = go->AddComponent<Test_Forest>();
    // Three cells are fewer than the trees, as other tests here index up to the sixth, so Init has
    // to make the rest.
    for (int i = 0; i < 3; ++i) small->treeList.emplace_back(Test_Tree::Create(go->transform()));
    TestSupport::LogCapture log;
    small->Init(HarnessLayout::Forest1);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "cells added"));
    // Exactly one cell per tree: Init fills the gap and adds no spares.
    ASSERT_EQ(small->treeList.size(), trees->size());
    for (const Tree& t : *trees) EXPECT_NE(small->CellOf(t.ID), nullptr) << t.ID;
}

TEST_F(ForestPanel, HutTitleFollowsLevelUpsAndUnlocksOnly) {
    auto* hut = PanelOf<Test_Harvest>();
    ASSERT_NE(hut, nullptr);
    EXPECT_EQ(hut->title->text(), "伐木工(1)");
    EXPECT_EQ(hut->ID->text(), HarnessLayout::Harvest);
    struct Case {
        CommonEventType type;
        const char* area;
        int level;
        const char* title;
    };
    // The rows build on each other. Building and another area's level-up leave the 4 of the first
    // row standing, and the last row goes down to 2, which shows that the title takes the event's
    // level as it is, not the highest seen.
    const Case cases[] = {
        {CommonEventType::LvUp, HarnessLayout::Harvest, 4, "伐木工(4)"},
        {CommonEventType::Building, HarnessLayout::Harvest, 7, "伐木工(4)"},
        {CommonEventType::LvUp, HarnessLayout::Planter, 9, "伐木工(4)"},
        {CommonEventType::Unlock, HarnessLayout::Harvest, 2, "伐木工(2)"},
    };
    for (const Case& c : cases) {
        AreaEvent e;
        e.areaID = c.area;
        e.type = c.type;
        e.level = c.level;
        MMEventManager::TriggerEvent(e);
        EXPECT_EQ(hut->title->text(), c.title);
    }
}

TEST_F(ForestPanel, TapsOnPanelsOpenTheirAreasWindows) {
    auto* hut = PanelOf<Test_Planter>();
    ASSERT_NE(hut, nullptr);
    Seconds(2);  // past the start's own checks, which take the window throttle once
    // A forest has no window of its own.
    ASSERT_NO_FATAL_FAILURE(WaitForWindowThrottle());
    // The throttle was waited out first, so a missing window means that the forest opened none,
    // not that one was held back.
    TapOn(*forest->selfBtn->gameObject());
    Seconds(1);
    // Matches the whole list: the menu and nothing else.
    EXPECT_THAT(UIManager::I()->ShownWindowIds(), ::testing::ElementsAre(WindowID::WindowID_Menu));
    ASSERT_NO_FATAL_FAILURE(WaitForWindowThrottle());
    TapOn(*hut->btn->gameObject());
    Seconds(1);
    EXPECT_TRUE(UIManager::I()->IsWindowShown(WindowID::WindowID_Planter));
}

}  // namespace
