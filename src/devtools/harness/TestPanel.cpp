/*
 * Gives the harness panels their shared parts: delayed answers, debug bubbles, and calls passed on
 * to the window, update and banner services. SendAnswer starts a routine on its owner that waits,
 * builds the record and publishes it as an AnimEndEvent. HandleBubble has no delay of its own: its
 * answer goes out when the bubble's action runs.
 */
#include "devtools/harness/TestPanel.h"

#include <utility>

#include "core/UpdateList.h"
#include "devtools/harness/Test.h"
#include "events/AnimEndEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "platform/ADManager.h"
#include "ui/framework/BaseAreaContextData.h"
#include "ui/framework/UIOutManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

namespace {

// The parameters are taken by value because the routine outlives the call that started it;
// references to the caller's arguments would dangle after the wait.
Engine::Routine Answer(UIAnimType kind, float delay, TestPanel::AnswerBuilder build,
                       std::function<void()> after) {
    co_await Engine::WaitForSeconds{delay};
    std::shared_ptr<AnimEventContext> context = build();
    // Without a record the routine ends here, so `after` is skipped as well.
    if (!context) co_return;
    AnimEndEvent::Trigger(kind, std::move(context));
    if (after) after();
}

}  // namespace

void TestPanel::SendAnswer(Engine::Component& owner, UIAnimType kind, float delay, AnswerBuilder build,
                           std::function<void()> after) {
    owner.StartRoutine(Answer(kind, delay, std::move(build), std::move(after)));
}

bool TestPanel::HandleBubble(const AnimStartEvent& e, const std::string& areaID, Engine::Transform* anchor) {
    if (e.animType != UIAnimType::SpecialEvent) return false;
    auto* special = dynamic_cast<SpecialEventAnimContext*>(e.context.get());
    if (!special || special->areaID != areaID) return false;
    // A range test on the enum's order: a kind declared between rest and daydream counts as a
    // bubble, and reordering the enum changes what passes.
    if (special->eventType < UIEventType::rest || special->eventType > UIEventType::daydream) return false;
    if (special->state != UIEventState::Start) {
        Test::HideBubble(special->id);
        return true;
    }
    // The captured shared pointer keeps the request alive until the tap, which may come long after
    // `e` is gone.
    std::shared_ptr<AnimEventContext> request = e.context;
    Test::ShowBubble(anchor, special->id, Test::GetBubbleName(special->eventType),
                     [request] { AnimEndEvent::Trigger(UIAnimType::SpecialEvent, request); });
    return true;
}

bool TestPanel::OpenAreaWindow(AreaType type, const std::string& areaID, bool throttled,
                               std::vector<std::function<void()>> actions) {
    // Tested in this order, an unthrottled call does not consult the click throttle at all.
    if (throttled && !CanClickBtn()) return false;
    UIOutManager* facade = UIOutManager::I();
    return facade && facade->ShowAreaWindow(type, BaseAreaContextData(areaID, std::move(actions)));
}

bool TestPanel::CanClickBtn() {
    return UIWindowGuard::CanClickBtn();
}

void TestPanel::RegisterUpdateable(IUpdateable* obj) {
    UpdateList::RegisterUpdateableObject(obj);
}

void TestPanel::DeregisterUpdateable(IUpdateable* obj) {
    UpdateList::DeregisterUpdateableObject(obj);
}

int TestPanel::GameBannerHeight() {
    return NativeBridge::ADManager::GetBannerHeight();
}

}  // namespace Brenlow::UI
