#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/io/WallClock.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "support/DialogTestKit.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/OpeningShield.h"
#include "ui/framework/UICommonTipWindow.h"

using namespace Brenlow::UI;

namespace {

// A dialog's confirm button through the real window manager and its pop-in: where a finger goes down
// decides, not where it comes up.
class OpeningShieldTest : public TestSupport::DialogTest {
protected:
    std::shared_ptr<CommonTipWindowContextData> Tip() {
        auto tip = std::make_shared<CommonTipWindowContextData>();
        tip->commonTipStyle = CommonTipStyle::Default;
        tip->title = LangTextManager::GetText(LangTextKey::ui_GE_title_tip);
        tip->content = LangTextManager::GetText(LangTextKey::ui_GE_text_insufficient_gem);
        tip->buttonText = LangTextManager::GetText(LangTextKey::ui_GE_text_confirm);
        tip->confirmAction = [this] { ++confirmed; };
        return tip;
    }
    // The confirm button's centre on the screen once the dialog has popped in.
    Engine::Vector2 ConfirmAtRest() {
        UIWindowBase* w = kit->Open(WindowID::WindowID_CommonTip, With(Tip()));
        EXPECT_NE(w, nullptr);
        if (!w) return {};
        EXPECT_TRUE(kit->WaitOpened(*w));
        const Engine::Rect r =
            TestSupport::WindowKit::ScreenRect(*w->transform()->Find("Container/Confirm")->gameObject());
        kit->manager().CloseWindowDirectly(WindowID::WindowID_CommonTip);
        kit->Step(2);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A finger down `downAfter` seconds into the dialog's life and up `heldFor` later, then time for
    // the pop-out an accepted confirm plays.
    void Press(Engine::Vector2 at, float downAfter, float heldFor) {
        const auto frames = [](float s) {
            return static_cast<int>(s / TestSupport::WindowKit::FrameSeconds);
        };
        Engine::WallClock::Advance(1000);
        Engine::InputScript s;
        s.Frame(frames(downAfter)).Down(0, at).Frame(std::max(1, frames(heldFor))).Up(0).Frame();
        Engine::Input::Play(s);
        kit->Step(s.frameCount());
        Wait(DialogWindowBase::QuitSeconds + 0.2f);
    }
    int confirmed = 0;
};

TEST_F(OpeningShieldTest, ATapThatBeganBeforeTheDialogFinishedOpeningPressesNothing) {
    const Engine::Vector2 confirm = ConfirmAtRest();
    const float in = DialogWindowBase::EnterSeconds;
    const struct {
        const char* what;
        float downAfter, heldFor;
        int confirms;
    } cases[] = {
        {"down and up while it pops in", 0.1f, 0.1f, 0},
        {"down while it pops in, up once it has", 0.2f, in, 0},
        {"down on its first frame, held long", 0.0f, 2.0f, 0},
        {"down once it has popped in", in + 0.1f, 0.1f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        confirmed = 0;
        UIWindowBase* w = kit->Opening(WindowID::WindowID_CommonTip, With(Tip()));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(OpeningShield::IsOpening(*w));
        Press(confirm, c.downAfter, c.heldFor);
        EXPECT_EQ(confirmed, c.confirms);
        EXPECT_EQ(kit->manager().IsWindowShown(WindowID::WindowID_CommonTip), c.confirms == 0);
        if (c.confirms == 0) {
            EXPECT_FALSE(OpeningShield::IsOpening(*w));  // at rest now: the next tap is its own
            kit->manager().CloseWindowDirectly(WindowID::WindowID_CommonTip);
        }
        kit->Step(2);
    }
}

}  // namespace
