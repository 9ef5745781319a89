#include "tutorial/BuildSkipPhase.h"

#include <memory>

#include "engine/core/Transform.h"
#include "events/TutorialEvent.h"
#include "tutorial/StepKit.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/meta/UIADSkipWindow.h"

namespace Brenlow::UI {

namespace {

// Set once the skip window has closed, however it closed.
std::shared_ptr<bool> FlagOnHide(UIADSkipWindow& window) {
    auto closed = std::make_shared<bool>(false);
    window.AddHideAction([closed] { *closed = true; });
    return closed;
}

}  // namespace

Engine::Routine BuildSkipPhase::Run(UITutorialWindow& w, AreaType kind, std::string areaID,
                                    TutorialOperate pointAt) {
    TutorialEvent::Trigger(pointAt, areaID);
    if (!w.OnShow()) co_return;
    StepKit::OpenWayTo(w, kind, areaID);
    co_await StepKit::WindowShown(w, kind);
    TutorialEvent::Trigger(TutorialOperate::Opt_HideHand);
    StepKit::ForbidWindows(true);
    StepKit::SetActive(w.m_Cover.Get(), true);
    // A construction that ran out before the tap opens the machine's own window instead: no skip comes.
    const WindowID machineWindow =
        kind == AreaType::Peeling ? WindowID::WindowID_Peeling : WindowID::WindowID_Cutting;
    UIADSkipWindow* window = nullptr;
    while (!(window = StepKit::Shown<UIADSkipWindow>(WindowID::WindowID_ADSkip))) {
        if (StepKit::Shown<UIWindowBase>(machineWindow)) {
            StepKit::SetActive(w.m_Cover.Get(), false);
            co_return;
        }
        co_await Engine::NextFrame{};
    }
    Engine::Ref<UIADSkipWindow> skip(window);
    while (skip && !skip->enterAnimShowOver) co_await Engine::NextFrame{};
    if (!skip) {
        StepKit::SetActive(w.m_Cover.Get(), false);
        co_return;
    }
    // The skip window opened above the overlay: the overlay goes back on top of it.
    w.transform()->SetAsLastSibling();
    const std::shared_ptr<bool> closed = FlagOnHide(*skip);
    const std::shared_ptr<bool> freed = StepKit::PointAt(w, skip->GetFreeBtn(), {30.0f, -10.0f}, 1);
    StepKit::SetActive(w.m_Cover.Get(), false);
    while (!*freed && !*closed && skip) co_await Engine::NextFrame{};
    StepKit::Unpoint(w);
}

}  // namespace Brenlow::UI
