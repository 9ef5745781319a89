/*
 * Finds the object that a tap at a world point belongs to. At collects candidates from the
 * colliders under the point and from the mood bubbles drawn there, each with the renderer that
 * shows in front. It then returns the first candidate the tutorial step is waiting for, or else
 * the one painted on top. Nothing is stored between calls; the scene, the bubble map and the
 * tutorial step are read afresh each time.
 */
#include "scene/TapTarget.h"

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gesture/SimpleTap.h"
#include "engine/math/Rect.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "scene/BaseControl.h"
#include "scene/BaseVarRes.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/SubCar.h"
#include "scene/SubRole.h"
#include "scene/Worker.h"
#include "scene/service/BubbleControl.h"
#include "scene/service/ReceptionGoldArea.h"

namespace Brenlow::Game {

namespace {

using Op = TutorialOperate;

// Pairs a possible hit with the picture that ranks it. A null `front` does not rule the candidate
// out; it only loses to one that has a picture.
struct Candidate {
    TapTarget::Hit hit;
    const Engine::Renderer* front = nullptr;  // its picture drawn in front at the point, if any
};

// Tests the renderer's bounding rectangle, not its pixels, so an empty corner of a picture counts
// as covered.
bool Covers(const Engine::Renderer& r, Engine::Vector2 world) {
    Engine::Rect bounds;
    return r.isActiveAndEnabled() && r.GetWorldBounds(bounds) && bounds.Contains(world);
}

// `a` is drawn over `b`; without a render system, neither is.
bool Over(const Engine::Renderer* a, const Engine::Renderer* b) {
    // A picture beats no picture: (a, null) gives true, while (null, b) and (null, null) give
    // false.
    if (!a || !b) return a != nullptr;
    const Engine::RenderSystem* render = Engine::RenderSystem::Find();
    return render && render->PaintsOver(*a, *b);
}

// The object's own picture drawn in front at the point: its renderers, not those of the map objects
// it holds (the reception's coin pile, a machine's workers).
const Engine::Renderer* FrontAt(const BaseRes& res, Engine::Vector2 world) {
    std::vector<Engine::Renderer*> renderers;
    res.gameObject()->GetComponentsInChildren<Engine::Renderer>(renderers);
    const Engine::Renderer* front = nullptr;
    for (const Engine::Renderer* r : renderers) {
        bool own = true;
        // Climbs from the renderer to the object itself; a BaseRes met on the way owns the picture
        // instead. For a renderer on the object itself the loop does not run, so it counts as its
        // own.
        for (const Engine::GameObject* go = r->gameObject(); go && go != res.gameObject(); go = go->parent())
            if (go->GetComponent<BaseRes>()) own = false;
        if (own && Covers(*r, world) && (!front || Over(r, front))) front = r;
    }
    return front;
}

// The tappable object a collider under the finger stands for.
TapTarget::Hit Tappable(Engine::GameObject& go) {
    // An actor of the game layer must sit on the collider's own object, whereas a tap component is
    // also looked for further up the parents. The result's `res` is null if the tap component's
    // object is no map object, and At drops such a hit.
    if (auto* res = go.GetComponent<BaseRes>(); res && res->IsCustomizeEvent()) return {res, true};
    auto* tap = go.GetComponentInParent<Engine::SimpleTap>();
    if (!tap || !tap->isActiveAndEnabled()) return {};
    return {tap->gameObject()->GetComponent<BaseRes>(), false};
}

// The actor a sub-body stands for.
const BaseRes* MainBody(const BaseRes& res) {
    // A part whose main body is not set or is gone stands for itself.
    if (auto* sub = dynamic_cast<const SubRole*>(&res))
        if (const BaseRole* main = sub->GetMainRole()) return main;
    if (auto* sub = dynamic_cast<const SubCar*>(&res))
        if (const BaseCar* main = sub->GetMainCar()) return main;
    return &res;
}

// Resolves every bubble request to its bearer and compares addresses, so `res` has to be the
// bearer itself. IsGuidedTarget passes the main body for this reason.
bool HasBubble(const BaseRes& res) {
    GameControl* root = GameControl::instance;
    GamePresenter* presenter = root ? root->GetGamePresenter() : nullptr;
    if (!presenter) return false;
    for (const auto& [key, request] : presenter->GetBubbleMap())
        if (request && BubbleControl::FindBearer(*presenter, *request) == &res) return true;
    return false;
}

}  // namespace

bool TapTarget::IsGuidedTarget(const BaseRes& tapped) {
    // A tap on a sub-body is judged by its actor, so any part of a worker satisfies the step that
    // waits for a worker.
    const BaseRes& res = *MainBody(tapped);
    const std::string tag = res.GetResName();
    const UI::AreaType kind = GamePresenter::GetResType(&res);
    switch (BaseControl::GetTutorialID()) {
        case Op::Opt_T3:
            return dynamic_cast<const Worker*>(&res) != nullptr;
        case Op::Opt_T7_3:
            return kind == UI::AreaType::Cutting || kind == UI::AreaType::Peeling;
        case Op::Opt_T8_2:
            return BaseControl::GetCameraFocusTarget() == res.transform();
        case Op::Opt_T9:
            return kind == UI::AreaType::Reception;
        case Op::Opt_T11_2:
            return dynamic_cast<const ReceptionGoldArea*>(&res) != nullptr;
        case Op::Opt_T18:
            return HasBubble(res);
        case Op::Opt_T20:
            return tag == "AreaManager" || tag == "ManagerArea" || tag == "ManagerRect";
        case Op::Opt_T21_1:
            return kind == UI::AreaType::MineralCave;
        case Op::Opt_T21_3:
            return tag == "TrainCar" || kind == UI::AreaType::Train;
        default:
            // Outside the listed steps nothing is guided, and At falls back to the drawing order
            // alone.
            return false;
    }
}

TapTarget::Hit TapTarget::At(Engine::Vector2 world) {
    std::vector<Candidate> candidates;
    for (const Engine::RaycastHit2D& h : Engine::Physics2D::OverlapPointAll(world)) {
        Engine::GameObject* go = h.gameObject();
        const Hit hit = go ? Tappable(*go) : Hit{};
        // An object with several colliders under the point is entered more than once; its entries
        // carry the same picture, so the choice does not change.
        if (hit.res) candidates.push_back({hit, FrontAt(*hit.res, world)});
    }
    if (GameControl* root = GameControl::instance)
        if (GamePresenter* presenter = root->GetGamePresenter())
            for (const auto& [key, request] : presenter->GetBubbleMap()) {
                BaseVarRes* bearer = request ? BubbleControl::FindBearer(*presenter, *request) : nullptr;
                const Engine::SkeletonAnimation* bubble = bearer ? bearer->GetBubbleSkeleton() : nullptr;
                // Bubbles are tested by their drawn bounds and need no collider. The bubble itself
                // is the picture that ranks, so a bearer standing behind a machine still gets the
                // tap if its bubble is painted over that machine.
                if (bubble && bubble->gameObject()->activeInHierarchy() && Covers(*bubble, world))
                    candidates.push_back({{bearer, true}, bubble});
            }
    const Candidate* best = nullptr;
    for (const Candidate& c : candidates) {
        // A guided target wins even when something is painted over it. If several qualify, the
        // earliest is taken, and colliders come before bubbles.
        if (IsGuidedTarget(*c.hit.res)) return c.hit;
        // Only a candidate strictly in front replaces the best one, so ties keep the earlier. For
        // example, an object without a picture comes first, a machine with one replaces it, and a
        // porter painted over the machine replaces that.
        if (!best || Over(c.front, best->front)) best = &c;
    }
    return best ? best->hit : Hit{};
}

}  // namespace Brenlow::Game
