/*
 * Ties a hut panel to the first record its subclass finds, then keeps the title's level current
 * from area events that carry the same area id.
 */
#include "devtools/harness/TestHutPanel.h"

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "devtools/harness/HarnessWidgets.h"
#include "events/EventRegister.h"

namespace Brenlow::UI {

void TestHutPanel::Awake() {
    BindButton(btn.Get(), &TestHutPanel::BtnOnClick);
}

void TestHutPanel::OnEnable() {
    EventRegister::MMEventStartListening<AreaEvent>(this);
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
}

void TestHutPanel::OnDisable() {
    EventRegister::MMEventStopListening<AreaEvent>(this);
    EventRegister::MMEventStopListening<AnimStartEvent>(this);
}

void TestHutPanel::Init() {
    int level = 0;
    // FirstHut writes straight into areaID, the key that both event handlers and the button use,
    // so Init has to run before they can match a hut.
    if (!FirstHut(areaID, level)) {
        Debuger::LogError(std::string("The harness has no saved hut for ") + TitleFormat());
        return;
    }
    HarnessWidgets::SetText(title.Get(), StringFormat::Format(TitleFormat(), level));
    HarnessWidgets::SetText(ID.Get(), areaID);
}

void TestHutPanel::OnMMEvent(const AreaEvent& e) {
    if (e.areaID != areaID) return;
    // The level comes from the event, so the title does not depend on whether the saved record has
    // been updated yet.
    if (e.type == CommonEventType::LvUp || e.type == CommonEventType::Unlock)
        HarnessWidgets::SetText(title.Get(), StringFormat::Format(TitleFormat(), e.level));
}

void TestHutPanel::OnMMEvent(const AnimStartEvent& e) {
    HandleBubble(e, areaID, transform());
}

void TestHutPanel::BtnOnClick() {
    OpenAreaWindow(Kind(), areaID, true);
}

}  // namespace Brenlow::UI
