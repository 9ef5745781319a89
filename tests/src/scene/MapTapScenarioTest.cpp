/*
 * Drives a running level with injected mouse input and checks which object answers when a guest, a
 * building or a bubble lies under the finger. Each test starts the level, lets frames pass until a
 * fitting target turns up, measures its collider or bubble in world space and hands that point to
 * Press. Press turns it into a screen point with the camera as it stands, so the view has to be
 * settled before the tap. The outcome is then read from the guest's click value and order, the
 * tutorial step or the events heard.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "events/AnimEndEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "save/CuttingDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "save/StorageDetailInfo.h"
#include "scene/BaseControl.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePresenter.h"
#include "scene/Reception.h"
#include "scene/service/BubbleControl.h"
#include "scene/service/Guest.h"
#include "sim/PlayerHelper.h"
#include "support/BusyReceptionRun.h"
#include "support/SimTest.h"

// Taps on the real map where objects move and overlap: what a player's finger reaches.

using namespace Brenlow::Game;
using Brenlow::UI::SaveInfoManager;

namespace {

class MapTapScenario : public TestSupport::BusyReceptionRun {
protected:
    // The second level taking orders, the view on its desk.
    void Start() {
        // A fatal assertion returns only from the function it stands in, so the wrapper is what
        // stops this method before it uses the desk of a level that failed to start. The tests
        // wrap their own call to Start for the same reason.
        ASSERT_NO_FATAL_FAILURE(BusyReceptionRun::Start());
        LookAt(Desk()->transform()->position() + Engine::Vector3{0, -1.0f, 0});
    }
    // The first guest that walks by offering an order, within a minute.
    Guest* WalkingGuest() {
        // Looks before it lets a frame pass, so a guest already walking is returned with no time
        // spent. After 600 fruitless frames the result is null, which callers must check.
        for (int f = 0; f < 600; ++f) {
            for (const auto& [id, seat] : Desk()->guests())
                if (Guest* g = seat.guest.Get();
                    g && g->orderInfo && g->IsRunning() && g->gameObject()->activeInHierarchy())
                    return g;
            Frame();
        }
        return nullptr;
    }
    static Engine::Vector2 Middle(const BaseRes& res) {
        // The centre of the collider's world box at this moment; the object must have a collider.
        // On a moving guest the value is stale after the next frame.
        const Engine::Bounds2D b = res.GetComponent<Engine::Collider2D>()->bounds();
        return {(b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f};
    }
    // A finger down on the world point and up again after frames of the given lengths (the press frame
    // first), clear of the scene root's tap throttle.
    void Press(Engine::Vector2 world, std::initializer_list<float> frames = {0.1f, 0.1f}) {
        Engine::WallClock::Advance(1000);
        // Converted once, before the first frame: the finger stays at this screen point even if
        // the target walks on while it is down.
        const Engine::Vector3 s = GameLayer::instance->GetScreenPosition({world.x, world.y, 0});
        Engine::Input::InjectMouseMove({s.x, s.y});
        Engine::Input::InjectMouseButton(0, true);
        size_t i = 0;
        for (float dt : frames) {
            // The release goes in just before the last frame. With {0.1, 0.1} the first frame sees
            // the button down and the second sees it up; a single length would put both into one
            // frame.
            if (++i == frames.size()) Engine::Input::InjectMouseButton(0, false);
            // The wall clock counts whole milliseconds and is moved along with the game step.
            // Adding 0.5 rounds to the nearest one: 0.02 s gives 20.5, cut to 20.
            Engine::WallClock::Advance(static_cast<int64_t>(dt * 1000.0f + 0.5f));
            Step(1, dt);
        }
    }
};

TEST_F(MapTapScenario, AGuestInTheReceptionsDoorwayTakesATapOnItsMiddleUnlessAGuidedStepWaitsForTheDesk) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Reception* desk = Desk();
    struct Case {
        const char* what;
        TutorialOperate step;
        bool guestTapped;
    };
    const Case cases[] = {
        {"no guided step: the guest, drawn in front of the building", TutorialOperate::None, true},
        {"the step that waits for the customer", TutorialOperate::Opt_T8_2, true},
        {"the step that waits for the desk", TutorialOperate::Opt_T9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A guest tapped in the case before has lost its order, and the search passes over guests
        // without one, so the click value checked below is not left over from that case.
        Guest* guest = WalkingGuest();
        ASSERT_NE(guest, nullptr) << "no guest walked by";
        // Stopped in the doorway as the guide's first customer is.
        guest->StopRun();
        guest->SetGuestStateType(GuestStateType::Idle, true, {});
        guest->transform()->SetPosition(desk->GetDoorPosition());
        BaseControl::SetTutorialID(c.step);
        BaseControl::SetCameraFocusTarget(c.step == TutorialOperate::Opt_T8_2 ? guest->transform() : nullptr);
        Frame();
        const Engine::Vector2 middle = Middle(*guest);
        // Without this overlap the tap could reach only one of the two, and the case would say
        // nothing about which of them wins.
        ASSERT_TRUE(desk->GetComponent<Engine::Collider2D>()->OverlapPoint(middle))
            << "the guest's middle lies on the building";
        Press(middle);
        EXPECT_EQ(guest->clickValue() > 0.0f, c.guestTapped);
        EXPECT_EQ(BaseControl::GetTutorialID(),
                  c.step == TutorialOperate::Opt_T9 ? TutorialOperate::None : c.step)
            << "a tap on the desk ends the step that waits for it";
        if (c.guestTapped) {
            // Two more taps within the second take the order.
            Press(Middle(*guest));
            Press(Middle(*guest));
            EXPECT_FALSE(guest->orderInfo) << "the order was taken";
        }
        BaseControl::SetTutorialID(TutorialOperate::None);
        BaseControl::SetCameraFocusTarget(nullptr);
        guest->ResumeRun();
        Run(2.0f);
    }
}

TEST_F(MapTapScenario, APressOnAWalkingGuestReleasedAPersonsClickLaterCounts) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Guest* guest = WalkingGuest();
    ASSERT_NE(guest, nullptr) << "no guest walked by";
    // On its back, a finger's width inside its outline: it walks out from under the finger.
    const float ahead = guest->runTarget().x > guest->transform()->position().x ? 1.0f : -1.0f;
    // Behind the middle as seen in the walking direction: with the middle at x = 5, a guest going
    // right is pressed at 4.65 and one going left at 5.35.
    const Engine::Vector2 pressed = Middle(*guest) - Engine::Vector2{ahead * 0.35f, 0.0f};
    Press(pressed, {0.1f, 0.02f});  // 120 ms, the release early in the next frame
    EXPECT_FALSE(guest->GetComponent<Engine::Collider2D>()->OverlapPoint(pressed))
        << "the guest walked off the pressed point before the release";
    // Equality, not just a positive value: the press and its late release must count as one tap.
    EXPECT_EQ(guest->clickValue(), Guest::AddClickValue) << "the tap reached the guest";
    EXPECT_FALSE(guest->IsRunning()) << "a tapped guest stops";
}

TEST_F(MapTapScenario, ATapOnAMoodBubbleAnswersItsBearer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    GamePresenter* presenter = GameControl::instance->GetGamePresenter();
    // The production floor's first bubble, shown over its bearer.
    BaseVarRes* bearer = nullptr;
    std::shared_ptr<SpecialEventAnimContext> request;
    for (int f = 0; f < 1200 && !bearer; ++f) {
        Frame();
        for (const auto& [key, r] : presenter->GetBubbleMap())
            if (BaseVarRes* b = r ? BubbleControl::FindBearer(*presenter, *r) : nullptr;
                b && b->GetBubbleSkeleton() && b->GetBubbleSkeleton()->gameObject()->activeInHierarchy()) {
                // Bearer and request are set together, because the answer is later matched against
                // this very request.
                bearer = b;
                request = r;
            }
    }
    ASSERT_NE(bearer, nullptr) << "no bubble showed in two minutes";
    // A bearer that walks is held still, so the bubble's box measured below is still right when
    // the finger comes down.
    if (auto* walker = dynamic_cast<WaypointWalker*>(bearer)) walker->SetBlockMove(true);
    LookAt(bearer->GetBubblePosition());
    Engine::Rect bubble;
    ASSERT_TRUE(bearer->GetBubbleSkeleton()->GetWorldBounds(bubble));
    const Engine::Vector2 on{bubble.x + bubble.width * 0.5f, bubble.y + bubble.height * 0.5f};
    // Colliders on child objects count as the bearer's body too. If one lay under the point, an
    // answer could come from the body and prove nothing about the bubble.
    for (const Engine::RaycastHit2D& hit : Engine::Physics2D::OverlapPointAll(on))
        ASSERT_FALSE(hit.gameObject() && hit.gameObject()->GetComponentInParent<BaseRes>() == bearer)
            << "the bubble stands clear of its bearer's body";

    // Listening starts only after the search, so answers given while waiting for a bubble are not
    // counted.
    TestSupport::Heard<AnimEndEvent> answers;
    Press(on);
    int answered = 0;
    for (const AnimEndEvent& e : answers.all)
        answered += e.animType == UIAnimType::SpecialEvent && e.context == request;
    EXPECT_EQ(answered, 1) << "the tap on the bubble answered its bearer's event";
}

}  // namespace
