/*
 * Shows a bubble whose pointer swings and whose glow pulses until it is hidden. ShowTip and
 * HideTip both kill the running tweens first, so repeated calls do not stack animations on the
 * same objects.
 */
#include "ui/hud/MenuBubbleTip.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "events/AreaEvent.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

namespace {

void SetAlpha(Engine::UI::Image* image, float alpha) {
    if (!image) return;
    Engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

}  // namespace

void MenuBubbleTip::Awake() {
    if (Engine::UI::Button* button = selfBtn.Get()) button->onClick().AddListener([this] { BtnOnClick(); });
}

void MenuBubbleTip::OnDestroy() {
    KillTweens();
}

void MenuBubbleTip::KillTweens() {
    tw1.Kill();
    tw2.Kill();
    sq.Kill();
}

void MenuBubbleTip::ShowTip() {
    KillTweens();
    gameObject()->SetActive(true);
    if (Engine::UI::RectTransform* pointer = animPointer.Get()) {
        Engine::Sequence s = Engine::Tweens::NewSequence();
        s.SetTarget(gameObject());
        // Each angle swings out and back in 0.4 s, so the four take 1.6 s; with the 1 s pause
        // appended below, a round lasts 2.6 s.
        for (float angle : {15.0f, -15.0f, 15.0f, -15.0f})
            s.Append(Engine::Tweens::LocalRotateZ(pointer, angle, 0.2f).SetLoops(2, Engine::LoopType::Yoyo));
        s.SetLoops(-1);
        s.AppendInterval(1.0f);
        sq = s;
    }
    if (Engine::UI::Image* glow = BG.Get())
        tw1 = Engine::Tweens::Fade(glow, 0.3f, 1.0f)
                  .SetLoops(-1, Engine::LoopType::Yoyo)
                  .SetTarget(gameObject());
}

void MenuBubbleTip::HideTip() {
    KillTweens();
    // The tweens may be stopped midway, so the pointer and the glow are put back to rest for the
    // next showing.
    if (Engine::UI::RectTransform* pointer = animPointer.Get()) pointer->SetWorldRotationZ(0.0f);
    SetAlpha(BG.Get(), 1.0f);
    gameObject()->SetActive(false);
}

void MenuBubbleTip::BtnOnClick() {
    SaveInfoManager* save = SaveInfoManager::I();
    if (EventDetailInfoSet* events = save ? save->EventDetailInfo_Save() : nullptr) {
        for (const EventDetailInfo& e : *events) {
            // The first started event with this id gets the focus and the bubble stays; with no
            // save or no match, the click hides it.
            if (e.randomID == 2 && e.state == UIEventState::Start) {
                AreaEvent::FocusTrigger(e.areaID, e.subID);
                return;
            }
        }
    }
    HideTip();
}

}  // namespace Brenlow::UI
