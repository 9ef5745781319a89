#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AnswerLog.h"
#include "devtools/harness/Test.h"
#include "devtools/harness/Test_Btn.h"
#include "devtools/harness/Test_Bubble.h"
#include "devtools/harness/Test_Caves.h"
#include "devtools/harness/Test_Managers.h"
#include "devtools/harness/Test_OrderList.h"
#include "devtools/harness/Test_Porters.h"
#include "devtools/harness/Test_Reception.h"
#include "devtools/harness/Test_Storages.h"
#include "devtools/harness/Test_Train.h"
#include "engine/core/Time.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "events/anim/ReceptionAnimContext.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "save/SaveInfoManager.h"
#include "support/HarnessRun.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/framework/UIManager.h"

using namespace Brenlow::UI;

namespace {

// The harness as the program starts it: its logistics, service, cave and train panels answer the
// simulation of the 41-area layout for ten minutes of game time.
class HarnessServiceRun : public TestSupport::HarnessRun {
protected:
    template <class P>
    P* PanelOf() {
        for (const auto& p : root->Panels())
            if (auto* typed = dynamic_cast<P*>(p.Get())) return typed;
        return nullptr;
    }

    // Taps the object and waits for the window it asked for.
    bool TapOpens(const Engine::GameObject& object, WindowID id) {
        TapOn(object);
        for (int i = 0; i < 30 && UIManager::I()->IsLoading(); ++i) Frame();
        Seconds(0.5f);
        return UIManager::I()->IsWindowShown(id);
    }

    // Every request of kind T that `timed` picks (all but the last `delay` seconds' ones) has an answer
    // that `same` matches, `delay` seconds later to the frame. Returns how many were checked.
    template <class T>
    int ExpectAnsweredAfter(float delay, const std::function<bool(const T&)>& timed,
                            const std::function<bool(const T& request, const T& answer)>& same) {
        const double end = Engine::Time::time() - delay - 0.2;
        int checked = 0;
        for (const AnswerLog::Entry& r : log.requests) {
            auto* request = r.kind == T::Kind ? dynamic_cast<const T*>(r.context.get()) : nullptr;
            if (!request || !timed(*request) || r.at > end) continue;
            ++checked;
            bool found = false;
            for (const AnswerLog::Entry& a : log.answers) {
                auto* answer = a.kind == T::Kind ? dynamic_cast<const T*>(a.context.get()) : nullptr;
                if (answer && a.at > r.at + delay - 0.05 && a.at < r.at + delay + 0.15 &&
                    same(*request, *answer))
                    found = true;
            }
            EXPECT_TRUE(found) << ToString(T::Kind) << " request at " << r.at << " s unanswered after "
                               << delay;
            if (!found) break;
        }
        return checked;
    }

    AnswerLog log;
};

TEST_F(HarnessServiceRun, TenMinutesOfTheLayoutRunOnThePanelsAnswers) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* porters = PanelOf<Test_Porters>();
    auto* storages = PanelOf<Test_Storages>();
    auto* reception = PanelOf<Test_Reception>();
    auto* orders = PanelOf<Test_OrderList>();
    auto* managers = PanelOf<Test_Managers>();
    auto* caves = PanelOf<ForTest::Test_Caves>();
    auto* train = PanelOf<Test_Train>();
    ASSERT_TRUE(porters && storages && reception && orders && managers && caves && train);
    SaveInfoManager& save = *SaveInfoManager::I();
    EXPECT_EQ(porters->dic.size(), save.PorterInfo_Save()->size());
    EXPECT_EQ(storages->dic.size(), save.StorageInfo_Save()->size());
    EXPECT_EQ(reception->areaID, "reception_01");
    EXPECT_EQ(caves->_itemList.size(), 2u);
    EXPECT_EQ(train->_areaID, "mineralTrain");
    MineralCaveDetailInfo* cave = caves->_itemList[0]->_info;
    ASSERT_NE(cave, nullptr);
    ASSERT_EQ(cave->animState, MineralCaveAnimState::WaitUnlock) << "the harness level offers the first cave";
    Seconds(1);  // clear of the start's click
    TapOn(*caves->_itemList[0]->gameObject());
    EXPECT_EQ(cave->state, UIBuildingState::Unlock) << "a tap unlocks it";

    Seconds(600);

    using P = PorterAnimContext;
    const int porterSteps = ExpectAnsweredAfter<P>(
        1.0f,
        [](const P& r) {
            return r.type == PorterAnimType::MoveStevedoreToRes || r.type == PorterAnimType::GetRes ||
                   r.type == PorterAnimType::MoveStevedoreToTar || r.type == PorterAnimType::PutDown;
        },
        [](const P& r, const P& a) { return a.type == r.type && a.stevedore.get() == r.stevedore.get(); });
    EXPECT_GT(porterSteps, 50) << "the routes carried goods all along";
    // With ore in the cave and a train that takes it, a tap sends the cart, whose three steps are
    // answered 3 s apart.
    cave->mineralCapCur = 5;
    TrainDetailInfo& rail = *save.TrainDetailInfo_Save()->begin();
    rail.state = UIBuildingState::Unlock;
    rail.animState = TrainAnimState::Free;
    rail.props.clear();
    rail.props.emplace_back().propID = cave->mineralId;
    TapOn(*caves->_itemList[0]->gameObject());
    Seconds(12);
    using M = MineralAnimContext;
    const int cartSteps = ExpectAnsweredAfter<M>(
        3.0f,
        [](const M& r) {
            return r.state == MineralCaveAnimState::MoveToTar ||
                   r.state == MineralCaveAnimState::PutDownRes || r.state == MineralCaveAnimState::Back;
        },
        [](const M& r, const M& a) { return a.state == r.state && a.areaID == r.areaID; });
    EXPECT_EQ(cartSteps, 3) << "sent, unloaded at the train and back";

    // Bubbles of the workers stand at their panels; a tap answers the event.
    Test_Bubble* shown = nullptr;
    for (const auto& b : Brenlow::UI::Test::bubbleList)
        if (b && b->gameObject()->activeInHierarchy() && b->clickAction) shown = b.Get();
    ASSERT_NE(shown, nullptr) << "ten minutes bring bubble events";
    const std::string eventID = shown->id;
    TapOn(*shown->gameObject());
    bool answered = false;
    for (const auto& a : log.answers)
        if (auto* c = dynamic_cast<const SpecialEventAnimContext*>(a.context.get()); c && c->id == eventID)
            answered = true;
    EXPECT_TRUE(answered);

    // The panels' buttons open the real windows; the plain button closes them (an open window's mask
    // covers the harness, so it is pressed in code here).
    auto* closer = root->gameObject()->GetComponentInChildren<Test_Btn>();
    ASSERT_NE(closer, nullptr);
    const std::pair<Engine::GameObject*, WindowID> opens[] = {
        {porters->porters[1]->gameObject(), WindowID::WindowID_Porter},
        {train->gameObject(), WindowID::WindowID_Train},
    };
    for (const auto& [button, id] : opens) {
        EXPECT_TRUE(TapOpens(*button, id)) << static_cast<int>(id);
        closer->BtnOnClick();
        Seconds(1);
        EXPECT_FALSE(UIManager::I()->IsWindowShown(id)) << static_cast<int>(id);
    }
    // The reception's button asks for its window on the auto-order tab.
    TapOn(*reception->receptionBtn->gameObject());
    const auto& asked = UIManager::I()->RequestedWindows();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().id, WindowID::WindowID_Reception);
    auto* tab = dynamic_cast<const ReceptionWindowContextData*>(asked.back().data->contextData.get());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->openIndex, 2);

    // What the storage panels show is what the storages hold.
    for (const auto& [id, record] : *save.StorageInfo_Save()) {
        int num = 0;
        for (const StorageProp& p : record.props) num += p.num;
        EXPECT_EQ(storages->dic.at(id)->num->text(), "Num:" + std::to_string(num)) << id;
    }
}

}  // namespace
