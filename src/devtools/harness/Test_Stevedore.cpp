/*
 * Turns a carrier's saved state into a coloured row and, for states with a step to finish, into a
 * delayed end event. Init stores the records and writes the id, then ChangeState writes the load,
 * looks the state up through ShowOf and starts a routine for the answer it finds. The routine
 * waits and then triggers AnimEndEvent, with a Porter context for steps and a Reception one for
 * the trade bus. PublishStep is static and needs no row, so a step can also be published without
 * the delay.
 */
#include "devtools/harness/Test_Stevedore.h"

#include <memory>
#include <optional>
#include <string>

#include "devtools/harness/HarnessWidgets.h"
#include "events/AnimEndEvent.h"
#include "events/anim/ReceptionAnimContext.h"

namespace Brenlow::UI {

namespace {

// An unset member means "do nothing", so a default-constructed value leaves the row's colour alone
// and sends no answer.
struct StateShow {
    std::optional<Engine::Color> colour;  // none: the colour stays
    std::optional<PorterAnimType> answer;
    bool tradeBack = false;
};

StateShow ShowOf(UIStevedoreState state) {
    switch (state) {
        case UIStevedoreState::Free:
            return {TestColors::Green, std::nullopt};
        case UIStevedoreState::MoveToRes:
            return {TestColors::Yellow, PorterAnimType::MoveStevedoreToRes};
        case UIStevedoreState::GetRes:
            return {TestColors::White, PorterAnimType::GetRes};
        case UIStevedoreState::MoveBack:
            return {TestColors::Cyan, PorterAnimType::MoveStevedoreToTar};
        case UIStevedoreState::WaitForPutDown:
            return {TestColors::Gray, std::nullopt};
        case UIStevedoreState::PutDown:
            return {TestColors::Magenta, PorterAnimType::PutDown};
        case UIStevedoreState::Relax:
            return {TestColors::Red, std::nullopt};
        case UIStevedoreState::WaitForTradeback:
            return {std::nullopt, std::nullopt, true};
        case UIStevedoreState::WalkToWaitPlace:
            // Back at the waiting place the carrier is free again; without this answer the route would
            // stop after its first trip.
            return {std::nullopt, PorterAnimType::WalkToWaitPlace};
        case UIStevedoreState::WaitForMoveToRes:
            break;
    }
    // WaitForMoveToRes ends up here, as would a value outside the enumerators: the row keeps its
    // last colour and waits for the next ChangeState.
    return {};
}

}  // namespace

Test_Stevedore* Test_Stevedore::Create(Engine::Transform* parent) {
    namespace W = HarnessWidgets;
    Engine::UI::RectTransform* rt = W::Node("Stevedore", parent, {0.0f, 1.0f}, {}, {Width, Height});
    // The row stays inactive after Create; its user has to activate it, as Test_Track::Init does
    // before it calls the row's Init.
    rt->gameObject()->SetActive(false);
    auto* row = rt->gameObject()->AddComponent<Test_Stevedore>();
    row->bg = W::Fill(rt, TestColors::Gray);
    row->ID = W::Label(rt, "ID", 12, {0.0f, 0.0f}, {Width, 18.0f}, W::DarkInk);
    row->num = W::Label(rt, "Num", 10, {0.0f, -15.0f}, {Width, 15.0f}, W::DarkInk);
    return row;
}

void Test_Stevedore::Init(PorterDetailInfo* info_, Stevedore* stevedore_) {
    // Stored before ChangeState runs, because the answer started there takes its route from info.
    info = info_;
    stevedore = stevedore_;
    if (ID && stevedore_) ID->SetText(std::to_string(stevedore_->ID));
    ChangeState(stevedore_);
}

void Test_Stevedore::ChangeState(Stevedore* s) {
    if (!s) return;
    if (num) num->SetText(std::to_string(s->num));
    const StateShow show = ShowOf(s->state);
    if (show.colour && bg) bg->SetColor(*show.colour);
    // The step is fixed here, not after the wait. A row shown in PutDown publishes PutDown one
    // second later, even if the state has moved on by then; only WalkToWaitPlace is checked again.
    if (show.answer) StartRoutine(SendEndAnim(*show.answer, s, info, AnswerDelay));
    if (show.tradeBack) StartRoutine(SendEndAnim(AnswerDelay));
}

// The record refs are taken by value because the coroutine outlives the call that starts it;
// reference parameters could dangle once the wait is over.
Engine::Routine Test_Stevedore::SendEndAnim(PorterAnimType type, RecordRef<Stevedore> s,
                                            RecordRef<PorterDetailInfo> detailInfo, float second) {
    co_await Engine::WaitForSeconds{second};
    // Only a carrier still walking there is set free: it may have been sent on a new trip meanwhile.
    if (type == PorterAnimType::WalkToWaitPlace && (!s || s->state != UIStevedoreState::WalkToWaitPlace))
        co_return;
    // A log truck's load leaves the forest's pile as it is taken, before the truck drives on.
    const PorterDetailInfo* route = detailInfo;
    if (type == PorterAnimType::GetRes && route && route->type == UIPorterType::LogTruck)
        PublishStep(PorterAnimType::GetResRefreshStorage, s, detailInfo);
    PublishStep(type, s, detailInfo);
}

void Test_Stevedore::PublishStep(PorterAnimType type, const RecordRef<Stevedore>& s,
                                 const RecordRef<PorterDetailInfo>& detailInfo) {
    auto context = std::make_shared<PorterAnimContext>();
    context->type = type;
    context->stevedore = s;
    context->detailInfo = detailInfo;
    // Without a route the event still goes out, with areaID left as the context was constructed.
    if (PorterDetailInfo* route = detailInfo) context->areaID = route->areaID;
    AnimEndEvent::Trigger(UIAnimType::Porter, context);
}

Engine::Routine Test_Stevedore::SendEndAnim(float second) {
    co_await Engine::WaitForSeconds{second};
    auto context = std::make_shared<ReceptionAnimContext>();
    context->type = ReceptionAnimType::TradeBusBack;
    AnimEndEvent::Trigger(UIAnimType::Reception, context);
}

}  // namespace Brenlow::UI
