#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "AnswerLog.h"
#include "core/BigNum.h"
#include "devtools/harness/HarnessLayout.h"
#include "devtools/harness/Test_Peeling.h"
#include "engine/core/Time.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "save/SaveInfoManager.h"
#include "sim/PropsHelper.h"
#include "support/HarnessRun.h"
#include "support/Screenshot.h"
#include "ui/framework/UIManager.h"
#include "ui/production/UILevelWindowBase.h"

using namespace Brenlow::UI;

namespace {

// Ten minutes of the harness's economy: the forests fell and replant on their own, the first peeling
// machine is built from its panel's window, and every request of the forests and of that machine is
// answered after the delay its panel keeps.
class HarnessEconomy : public TestSupport::HarnessRun {
protected:
    static constexpr double Slack = 0.15;

    // The request of the area published `delay` seconds before `answer`, if any.
    static bool AnsweredAfter(const AnswerLog& log, const AnswerLog::Entry& answer, double delay) {
        for (const AnswerLog::Entry& r : log.requests)
            if (r.kind == answer.kind && r.context->areaID == answer.context->areaID &&
                std::abs(answer.at - r.at - delay) <= Slack)
                return true;
        return false;
    }
};

TEST_F(HarnessEconomy, TenMinutesRunWithEveryRequestAnsweredInTime) {
    ASSERT_NO_FATAL_FAILURE(Start());
    AnswerLog log;
    SaveInfoManager* save = SaveInfoManager::I();
    const BigNum gold = PropsHelper::GetGoldNum();

    // The peeling panel's button opens the machine's real window, whose first level builds it.
    Test_Peeling* peeling = nullptr;
    for (const auto& p : root->Panels())
        if (auto* pe = dynamic_cast<Test_Peeling*>(p.Get()); pe && pe->AreaID() == HarnessLayout::Peeling1)
            peeling = pe;
    ASSERT_NE(peeling, nullptr);
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(WaitForWindowThrottle());
    TapOn(*peeling->btn->gameObject());
    Seconds(1);
    ASSERT_TRUE(UIManager::I()->IsWindowShown(WindowID::WindowID_Peeling));
    auto* window = UIManager::I()->GetGameWindowScript<UILevelWindowBase>(WindowID::WindowID_Peeling);
    ASSERT_NE(window, nullptr);
    window->LvUpBtnOnClick();
    UIManager::I()->CloseWindowDirectly(WindowID::WindowID_Peeling);
    PeelingDetailInfo* machine = save->PeelingInfo_Save()->TryGet(HarnessLayout::Peeling1);
    EXPECT_EQ(machine->level, 1);
    // Logs at its input (no carrier brings them in this run).
    const std::string input = machine->resStorageID;
    PropsHelper::ChangeStorageResNum(input, 40, false, save->StorageInfo_Save()->TryGet(input)->props[0].id);

    // Porters carry the peeled logs on from the output pile: it is looked at every ten seconds, at its
    // fullest.
    const std::string output = machine->proStorageID;
    int heldAtMost = 0;
    for (int t = 0; t < 60; ++t) {
        Seconds(10);
        heldAtMost = std::max(heldAtMost, save->StorageInfo_Save()->TryGet(output)->props[0].num);
    }

    int felled = 0, peeled = 0;
    for (const AnswerLog::Entry& a : log.answers) {
        if (a.kind == UIAnimType::Forest) {
            const auto* forest = static_cast<const ForestAnimContext*>(a.context.get());
            if (forest->type == ForestAnimType::CuttingDownTree) {
                ++felled;
                EXPECT_TRUE(AnsweredAfter(log, a, 3.0)) << "a felled tree answered at " << a.at;
            } else if (forest->type == ForestAnimType::StartPlanting) {
                // A waiting tree is answered 3 s after its cell shows it: after its request, or at the start.
                EXPECT_TRUE(AnsweredAfter(log, a, 3.0) || a.at < 4.0) << "a planting answered at " << a.at;
            }
        } else if (a.kind == UIAnimType::Peeling) {
            const auto* step = static_cast<const PeelingAnimContext*>(a.context.get());
            const double delay = step->type == FactoryAnimType::PutInStorage ? 1.0 : 2.0;
            EXPECT_TRUE(AnsweredAfter(log, a, delay)) << "a peeling step answered at " << a.at;
            peeled += step->type == FactoryAnimType::PutInStorage;
        }
    }
    EXPECT_GT(felled, 30) << "the forests stood still";
    EXPECT_GT(peeled, 3) << "the peeling machine stood still";
    EXPECT_GT(PropsHelper::GetGoldNum(), gold);
    EXPECT_GT(heldAtMost, 0);
    ASSERT_NO_FATAL_FAILURE(TestSupport::SaveScreenshot("harness_after_ten_minutes"));
}

}  // namespace
