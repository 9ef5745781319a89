/*
 * Turns the state of the tutorial overlay and its guide hands into a single screen point to tap.
 * Where() asks in a fixed order: the dialog, a tip waiting for a press, the mask and cover, the
 * lit button, and last the hand on the map. The map hand's fingertip is found in map space first,
 * then projected through the game layer, while the overlay's hand goes through its own canvas.
 * Nothing is cached between calls, so a result describes the current frame and should be asked for
 * again after stepping.
 */
#include "support/TutorialPlayer.h"

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "events/TutorialOperate.h"
#include "game/GameManager.h"
#include "scene/BaseControl.h"
#include "scene/BaseRes.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "support/WindowKit.h"
#include "tutorial/TutorialControl.h"
#include "tutorial/UITutorialWindow.h"

namespace TestSupport {

namespace {

using Brenlow::UI::UITutorialWindow;

// Null, a part without an object, and a part under an inactive parent all count as hidden. The
// component's own enabled flag is not looked at.
bool Showing(const Engine::Component* part) {
    return part && part->gameObject() && part->gameObject()->activeInHierarchy();
}

Engine::Vector2 Centre(const Engine::GameObject& object) {
    const Engine::Rect r = WindowKit::ScreenRect(object);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// "woodPeel_01/Fixed": the object's path below the map's floor.
std::string PathOnMap(const Engine::Transform* t) {
    std::string path;
    // Each step up puts the parent's name in front: for Floor/woodPeel_01/Fixed the path is
    // "Fixed", then "woodPeel_01/Fixed", and the walk ends at Floor. With no Floor above, it ends
    // at the topmost object, whose name is left out.
    for (; t && t->gameObject()->name() != "Floor" && t->parent(); t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

Brenlow::Game::TutorialControl* Control() {
    Brenlow::Game::GameControl* root = Brenlow::Game::GameControl::instance;
    if (!root) return nullptr;
    // The first control of the matching type wins; null means the scene root or its tutorial
    // control does not exist yet.
    for (const auto& c : root->GetControlList())
        if (auto* t = dynamic_cast<Brenlow::Game::TutorialControl*>(c.get())) return t;
    return nullptr;
}

}  // namespace

UITutorialWindow* TutorialPlayer::Overlay() {
    GameManager* gm = GameManager::Find();
    UITutorialWindow* overlay = gm ? gm->TutorialWindow() : nullptr;
    // An overlay that exists but is not on show reads as null, so callers need a single null test.
    return overlay && overlay->OnShow() ? overlay : nullptr;
}

TutorialStep TutorialPlayer::Running() {
    UITutorialWindow* overlay = Overlay();
    return overlay ? overlay->RunningStep() : TutorialStep::None;
}

std::optional<Engine::Vector2> TutorialPlayer::HandOnScreen() {
    Brenlow::Game::TutorialControl* control = Control();
    Brenlow::Game::GuideHand* hand = control ? control->guideHand() : nullptr;
    Brenlow::Game::GameLayer* layer = Brenlow::Game::GameLayer::instance;
    if (!hand || !layer || !hand->gameObject()->activeInHierarchy()) return std::nullopt;
    // This projects the hand object's origin, which need not be where its finger is drawn;
    // FingertipOnScreen() follows the bone instead.
    const Engine::Vector3 s = layer->GetScreenPosition(hand->transform()->position());
    return Engine::Vector2{s.x, s.y};
}

std::optional<Engine::Vector3> TutorialPlayer::FingertipOnMap() {
    Brenlow::Game::TutorialControl* control = Control();
    Brenlow::Game::GuideHand* hand = control ? control->guideHand() : nullptr;
    if (!hand || !hand->gameObject()->activeInHierarchy()) return std::nullopt;
    auto* picture = hand->gameObject()->GetComponentInChildren<Engine::SkeletonAnimation>();
    const Engine::Skeleton* skeleton = picture ? picture->skeleton() : nullptr;
    if (!skeleton) return std::nullopt;
    // The bone's world offset is relative to the skeleton, so the picture's transform has to carry
    // it onto the map. Reading the bone follows the animation as the finger moves, and a skeleton
    // without a "tip" bone gives no point.
    for (const Engine::Bone& bone : skeleton->bones())
        if (bone.name() == "tip")
            return picture->transform()->TransformPoint({bone.world.tx, bone.world.ty, 0.0f});
    return std::nullopt;
}

std::optional<Engine::Vector2> TutorialPlayer::FingertipOnScreen() {
    Brenlow::Game::GameLayer* layer = Brenlow::Game::GameLayer::instance;
    const std::optional<Engine::Vector3> tip = FingertipOnMap();
    if (!layer || !tip) return std::nullopt;
    const Engine::Vector3 s = layer->GetScreenPosition(*tip);
    return Engine::Vector2{s.x, s.y};
}

std::optional<TutorialPlayer::Tap> TutorialPlayer::TapOnFingertip() {
    // The map point is needed for the physics query and the screen point for the tap, so both must
    // exist.
    const std::optional<Engine::Vector3> tip = FingertipOnMap();
    const std::optional<Engine::Vector2> screen = FingertipOnScreen();
    if (!tip || !screen) return std::nullopt;
    // Named after what lies under the fingertip, for the record of taps; the tap goes there whatever it is.
    std::string what = "nothing";
    // Colliders that belong to no BaseRes are passed over, and the first hit with one on itself or
    // a parent gives the name. With no such hit the tap is still returned, named "nothing".
    for (const Engine::RaycastHit2D& hit : Engine::Physics2D::OverlapPointAll({tip->x, tip->y})) {
        Engine::GameObject* go = hit.gameObject();
        if (auto* res = go ? go->GetComponentInParent<Brenlow::Game::BaseRes>() : nullptr) {
            what = PathOnMap(res->transform());
            break;
        }
    }
    return Tap{Tap::Kind::MapObject, *screen, what};
}

std::optional<Engine::Vector2> TutorialPlayer::ClickHandFingertipOnScreen() {
    // The overlay's own, else one a window draws over its button (the shop's free box).
    UITutorialWindow* overlay = Overlay();
    Engine::UI::SkeletonGraphic* hand = overlay ? overlay->m_ClickAnim2.Get() : nullptr;
    if (!Showing(hand)) {
        hand = nullptr;
        std::vector<Engine::UI::SkeletonGraphic*> drawn;
        Engine::Runtime::Current().FindObjectsOfType(drawn);
        // The search does not stop at a match, so with several hands showing the last one in the
        // list is used.
        for (Engine::UI::SkeletonGraphic* g : drawn)
            if (g->skeletonDataAsset() == "Skeletons/GuideHand" && Showing(g)) hand = g;
    }
    if (!hand || !hand->skeleton()) return std::nullopt;
    const Engine::Bone* tip = hand->skeleton()->FindBone("icon_tip");
    const Engine::UI::Canvas* canvas = hand->gameObject()->GetComponentInParent<Engine::UI::Canvas>();
    if (!tip || !canvas) return std::nullopt;
    // Bone offsets are in skeleton units and must be scaled to the graphic's local units before
    // the transform applies. With a unit of 100, a bone at tx 0.5 sits 50 local units to the right
    // of the graphic's origin.
    const float unit = hand->unitSize();
    const Engine::Vector3 world =
        hand->transform()->TransformPoint({tip->world.tx * unit, tip->world.ty * unit, 0.0f});
    return canvas->WorldToScreen(world);
}

std::optional<TutorialPlayer::Tap> TutorialPlayer::Where() const {
    UITutorialWindow* overlay = Overlay();
    if (!overlay) return std::nullopt;
    // The dialog is asked first, so it wins over whatever else is showing. Once dialogShowOver is
    // set it no longer wants a tap, and the later cases decide even if its window is still active.
    if (Engine::GameObject* dialog = overlay->m_DialogWindow.Get();
        dialog && dialog->activeInHierarchy() && !overlay->dialogShowOver && overlay->m_DialogBtn)
        return Tap{Tap::Kind::Dialog, Centre(*overlay->m_DialogBtn->gameObject()), "dialog"};
    // A tip over a dimmed part waits for a press anywhere once the cover has gone up with it (the mask
    // may guard the window beneath meanwhile: the press is read, not the touch).
    if (Showing(overlay->m_TipDialog2.Get()) && Showing(overlay->m_Cover.Get()))
        return Tap{Tap::Kind::Anywhere, {540.0f, 960.0f}, "anywhere"};
    // These two tests must stay below the tip case, which accepts a press while the cover, and
    // perhaps the mask, is up. Moved above it, they would return no tap and the tip would wait
    // forever.
    if (Showing(overlay->m_Mask.Get())) return std::nullopt;
    if (Showing(overlay->m_Cover.Get())) return std::nullopt;
    if (Brenlow::UI::HollowOutImage* hallow = overlay->m_Hallow.Get(); Showing(hallow)) {
        Engine::UI::RectTransform* target = hallow->targetRect.Get();
        // A lit frame whose target is missing or inactive yields no tap at all, rather than
        // falling through to the hand on the map.
        if (target && target->gameObject()->activeInHierarchy()) {
            // Where the hand over it points; the middle of the lit button when no hand is drawn.
            const std::optional<Engine::Vector2> tip = ClickHandFingertipOnScreen();
            return Tap{Tap::Kind::Button, tip ? *tip : Centre(*target->gameObject()),
                       target->gameObject()->name()};
        }
        return std::nullopt;
    }
    // With no frame lit, the world hand is the guide; if it is hidden too, this returns none.
    return TapOnFingertip();
}

}  // namespace TestSupport
