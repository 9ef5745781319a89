/*
 * Shows one cutting machine and answers for its operator's animations. Init draws the saved
 * record, then either starts the construction countdown or hands the operator to ChangeState,
 * which colours the button and sends the finished step after a delay. The overload for an
 * animation context swaps in that context's record and takes the same operator path; the one for
 * an area event changes just title, colour and countdown. The answers and the button read `info`
 * when they run, so they follow the latest record.
 */
#include "devtools/harness/Test_Cutting.h"

#include <algorithm>
#include <memory>

#include "config/ConfigManager.h"
#include "config/CuttingConfig.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "devtools/harness/HarnessWidgets.h"
#include "devtools/harness/TestOperatorStep.h"
#include "devtools/harness/TestPanel.h"
#include "engine/core/Time.h"
#include "events/EventRegister.h"
#include "platform/TimeUtility.h"

namespace Brenlow::UI {

namespace W = HarnessWidgets;

Test_Cutting* Test_Cutting::Create(Engine::Transform* parent, float width) {
    Engine::UI::RectTransform* rt = W::Node("Cutting", parent, {0.0f, 1.0f}, {}, {width, 150.0f});
    W::Fill(rt, W::Paper);
    auto* item = rt->gameObject()->AddComponent<Test_Cutting>();
    const float inner = width - 12.0f;
    item->selfBtn = W::Button(rt, "Btn", "", 24, {0.0f, -6.0f}, {inner, 138.0f}, TestColors::White);
    // Offsets and heights are matched by hand: the title ends at 10 + 36 = 46 where the id begins,
    // the id ends at 76, and the countdown starts at 80. Changing one height means moving the rows
    // after it.
    item->titleText = W::Label(rt, "Title", 24, {0.0f, -10.0f}, {inner, 36.0f}, W::DarkInk);
    item->idText = W::Label(rt, "ID", 18, {0.0f, -46.0f}, {inner, 30.0f}, W::DarkInk);
    Engine::UI::RectTransform* group =
        W::Node("CountDown", rt, {0.5f, 1.0f}, {0.0f, -80.0f}, {inner - 16.0f, 60.0f});
    W::Fill(group, W::Paper);
    Engine::UI::RectTransform* bar =
        W::Node("Process", group, {0.5f, 0.0f}, {0.0f, 4.0f}, {inner - 24.0f, 14.0f});
    Engine::UI::Image* fill = W::Fill(bar, TestColors::Green);
    // The countdown drives this bar through SetFillAmount, which shows as a partial bar on an
    // image of the Filled type.
    fill->SetType(Engine::UI::Image::Type::Filled);
    fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    item->countdown.group = group->gameObject();
    item->countdown.process = fill;
    item->countdown.text = W::Label(group, "Time", 24, {0.0f, -2.0f}, {inner - 16.0f, 36.0f});
    group->gameObject()->SetActive(false);
    return item;
}

std::string Test_Cutting::GetTitileName(int id) {
    switch (id) {
        case 230001:
            return "木板切割机";
        case 230002:
            return "木条切割机";
        default:
            // An unlisted id leaves the name empty, so a title at level 3 reads "(3)".
            return "";
    }
}

void Test_Cutting::Awake() {
    if (selfBtn) {
        // The listener holds a Ref instead of a bare `this`, so a click that arrives after the
        // item is gone does nothing.
        Engine::Ref<Test_Cutting> self(this);
        selfBtn->onClick().AddListener([self] {
            if (self) self->BtnOnClick();
        });
    }
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
}

void Test_Cutting::Update() {
    // Can run in every frame, since Advance returns at once while no countdown is active.
    countdown.Advance(Engine::Time::deltaTime());
}

void Test_Cutting::SetColour(Engine::Color colour) {
    W::SetColor(W::ImageOf(selfBtn.Get()), colour);
}

void Test_Cutting::Init(CuttingDetailInfo* record) {
    // Assigned before the null check: a null record clears `info`, and answers still waiting then
    // send nothing. areaID keeps its old value.
    info = record;
    if (!record) return;
    areaID = record->areaID;
    W::SetText(idText.Get(), areaID);
    W::SetText(titleText.Get(), StringFormat::Format("{0}({1})", GetTitileName(record->ID), record->level));
    // Ends a count left from an earlier record; whether the group is visible is settled by the
    // branches below.
    countdown.Stop(false);
    // The level is tested before the state, so a record at level 0 or below gets neither a
    // countdown nor an operator answer, whatever its state says.
    if (record->level < 0) {
        SetColour(TestColors::Gray);
        countdown.Show(false);
    } else if (record->level == 0) {
        SetColour(TestColors::White);
        countdown.Show(false);
    } else if (record->state == UIBuildingState::Build) {
        const int64_t left = record->buildOverTime - TimeUtility::GetCurrentTimestamp();
        // Clamped before the cast: an end time 30 s in the past gives 0 instead of -30, and a very
        // distant one stays within int.
        const int remaining = static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
        // Without the machine's row the time left stands for the whole construction.
        const CuttingConfig* config = ConfigManager::I()->GetCuttingConfig(record->ID);
        SetColour(TestColors::Blue);
        // With 90 s left of a buildTime of 120 the bar starts at 30 / 120 = 0.25.
        countdown.Start(remaining, config ? config->buildTime : remaining);
    } else {
        countdown.Show(false);
        // A record without an operator passes null, which ChangeState ignores, so the button keeps
        // its colour.
        ChangeState(record->mOperator ? &*record->mOperator : nullptr);
    }
}

void Test_Cutting::ChangeState(const Operator* op) {
    if (!op) return;
    const TestOperatorStep shown = TestOperatorStep::Of(op->state);
    if (shown.colour) SetColour(*shown.colour);
    // The operator's state alone picks the step and the delay. Each call that yields a step sends
    // another answer, so calling this again for the same state reports it twice.
    if (shown.step)
        SendEndAnim(*shown.step, *shown.step == FactoryAnimType::Producing ? ProducingDelay : StepDelay);
}

void Test_Cutting::ChangeState(const CuttingAnimContext& context) {
    // The context's type selects just the log lines; colour and answer come from the operator's
    // state further down.
    switch (context.type) {
        case FactoryAnimType::MoveToGetRes:
            Debuger::Log("切割机 MoveToGetRes");
            break;
        case FactoryAnimType::MoveBackToProduce:
            Debuger::Log("切割机 MoveBackToProduce");
            break;
        case FactoryAnimType::Producing:
            Debuger::Log("切割机 Producing");
            break;
        case FactoryAnimType::MoveToStorage:
            Debuger::Log("切割机 MoveToStorage");
            Debuger::Log("切割机 生产完毕获得 " + context.coin.ToString() + " 金币", 3);
            break;
        case FactoryAnimType::PutInStorage:
            Debuger::Log("切割机 PutInStorage");
            break;
        case FactoryAnimType::WaitPutInStorage:
            Debuger::Log("切割机 WaitPutInStorage");
            break;
    }
    // Replaced before the operator is read, so the delayed answer and the button use this record
    // too.
    info = context.detailInfo.get();
    CuttingDetailInfo* record = info.get();
    ChangeState(record && record->mOperator ? &*record->mOperator : nullptr);
}

void Test_Cutting::ChangeState(const AreaEvent& e) {
    switch (e.type) {
        case CommonEventType::LvUp: {
            Debuger::Log("切割机 升级了!", 3);
            const CuttingDetailInfo* record = info.get();
            // The level is the event's own, while the name needs the record; without one, id 0
            // gives an empty name.
            W::SetText(titleText.Get(),
                       StringFormat::Format("{0}({1})", GetTitileName(record ? record->ID : 0), e.level));
            break;
        }
        case CommonEventType::Unlock:
            Debuger::Log("切割机 解锁了!", 3);
            countdown.Show(false);
            SetColour(TestColors::Gray);
            break;
        case CommonEventType::Building:
            Debuger::Log("切割机 开始建造!", 3);
            SetColour(TestColors::Blue);
            // Construction is just beginning, so the time left equals the full length: 300 s shows
            // 05:00 over an empty bar.
            countdown.Start(e.buildTotalTime, e.buildTotalTime);
            break;
        default:
            break;
    }
}

void Test_Cutting::SendEndAnim(FactoryAnimType type, float second) {
    Engine::Ref<Test_Cutting> self(this);
    TestPanel::SendAnswer(*this, UIAnimType::Cutting, second,
                          [self, type]() -> std::shared_ptr<AnimEventContext> {
                              // Looked up when the answer is built, not when it was requested: if
                              // `info` changed during the wait, the answer carries the new record
                              // with the step asked for earlier. A missing item or record yields
                              // null, and nothing is published.
                              CuttingDetailInfo* record = self ? self->info.get() : nullptr;
                              if (!record) return nullptr;
                              auto context = std::make_shared<CuttingAnimContext>();
                              context->areaID = record->areaID;
                              context->detailInfo = record;
                              context->type = type;
                              return context;
                          });
}

void Test_Cutting::OnMMEvent(const AnimStartEvent& e) {
    // The result is dropped because bubbles are all this handler deals with; production steps come
    // in through the ChangeState overload for CuttingAnimContext.
    TestPanel::HandleBubble(e, areaID, transform());
}

void Test_Cutting::BtnOnClick() {
    const CuttingDetailInfo* record = info.get();
    // Falls back to the id kept by Init when no record is bound, and passes false so that the
    // click throttle is not consulted.
    TestPanel::OpenAreaWindow(AreaType::Cutting, record ? std::string(record->areaID) : areaID, false);
}

}  // namespace Brenlow::UI
