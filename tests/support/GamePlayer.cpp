/*
 * Plays the game through its input: taps, drags and pinches become input scripts that Play feeds
 * to the engine while it runs frames through frame_. Before most taps the code works out where the
 * target is on the screen and whether something covers it, using UI raycasts for windows and the
 * scene's own tap rules for map objects. Map targets may first be dragged into view. Since each
 * gesture runs frames, objects can move or vanish in between, so positions are read again after a
 * gesture and references are tested before use.
 */
#include "support/GamePlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "scene/BaseRes.h"
#include "scene/BaseVarRes.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePresenter.h"
#include "scene/SubRole.h"
#include "scene/TapTarget.h"
#include "scene/Tree.h"
#include "scene/WaypointWalker.h"
#include "scene/service/Guest.h"
#include "support/WindowKit.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowBase.h"

namespace TestSupport {

namespace {

using Brenlow::UI::UIManager;
using Brenlow::UI::UIWindowBase;

// The map view between the HUD's top bar and its bottom buttons, in screen pixels.
constexpr float kViewLeft = 120.0f, kViewRight = 960.0f, kViewBottom = 480.0f, kViewTop = 1600.0f;
// The midpoint of the bounds above: (120 + 960) / 2 = 540 and (480 + 1600) / 2 = 1040. It must be
// changed along with them.
const Engine::Vector2 kViewCentre{540.0f, 1040.0f};

// Searches depth first and returns the first active match. An inactive object with the right name
// is passed over, so a later active one of the same name can still be found.
Engine::GameObject* FindNamed(Engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name && root->activeInHierarchy()) return root;
    for (size_t i = 0; i < root->childCount(); ++i)
        if (Engine::GameObject* found = FindNamed(root->child(i), name)) return found;
    return nullptr;
}

// An object counts as within itself, and a null object is within nothing.
bool IsWithin(const Engine::GameObject* go, const Engine::GameObject* root) {
    for (; go; go = go->parent())
        if (go == root) return true;
    return false;
}

// The UI graphics under a screen point, top first.
std::vector<Engine::UI::RaycastResult> UIHits(Engine::Vector2 screen) {
    std::vector<Engine::UI::RaycastResult> hits;
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Find();
    if (!events) return hits;
    Engine::UI::PointerEventData pointer;
    pointer.position = screen;
    events->RaycastAll(pointer, hits);
    // Drops hits from raycasters other than the UI's, so that a map collider under the point does
    // not count as a cover. The order of the remaining hits is kept, which callers rely on when
    // they read the front one as the topmost.
    std::erase_if(hits, [](const Engine::UI::RaycastResult& r) {
        return !dynamic_cast<const Engine::UI::GraphicRaycaster*>(r.module.Get());
    });
    return hits;
}

// Stricter than MapShowsAt: the point must lie in the fixed middle band, edges included, whatever
// the UI shows there.
bool InView(Engine::Vector2 p) {
    return p.x >= kViewLeft && p.x <= kViewRight && p.y >= kViewBottom && p.y <= kViewTop;
}

// On the screen and under no UI graphic: the map shows there (between the HUD's buttons too).
bool MapShowsAt(Engine::Vector2 p) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= Engine::Screen::width() && p.y <= Engine::Screen::height() &&
           UIHits(p).empty();
}

// The area a tap on the map object concerns, as the scene's click rules read it: a tree's forest, an
// actor's area, else the object's own key.
std::string AreaOf(Brenlow::Game::BaseRes* res) {
    // Every tree of a forest answers to the forest's id rather than its own key, so asking for
    // "forest_01" matches any tree in that group.
    if (auto* tree = dynamic_cast<Brenlow::Game::Tree*>(res)) return tree->treeGroupId();
    if (auto* walker = dynamic_cast<Brenlow::Game::WaypointWalker*>(res)) return walker->areaId;
    return res->key();
}

// The map object a tap at the world point reaches: the one drawn in front there, as the player sees it.
Brenlow::Game::BaseRes* ClickTarget(Engine::Vector2 world) {
    return Brenlow::Game::TapTarget::At(world).res;
}

// The colliders of the map whose tap concerns the area, each with the point a tap takes.
std::vector<Engine::Collider2D*> CollidersOf(const std::string& areaID) {
    std::vector<Engine::Collider2D*> out;
    Brenlow::Game::GameLayer* layer = Brenlow::Game::GameLayer::instance;
    Engine::GameObject* map = layer ? layer->GetMap() : nullptr;
    if (!map) return out;
    std::vector<Engine::Collider2D*> all;
    map->GetComponentsInChildren<Engine::Collider2D>(all);
    for (Engine::Collider2D* c : all) {
        // Only a collider with a BaseRes on its very own object counts; one on a child object is
        // left out here, while TapOnMap does look into children.
        auto* res =
            c->isActiveAndEnabled() ? c->gameObject()->GetComponent<Brenlow::Game::BaseRes>() : nullptr;
        if (res && AreaOf(res) == areaID) out.push_back(c);
    }
    return out;
}

Engine::Vector2 Centre(const Engine::Collider2D& c) {
    const Engine::Bounds2D b = c.bounds();
    return {(b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f};
}

}  // namespace

// The script is handed over whole, then exactly as many frames are run as it holds, so the gesture
// is over when this returns. A gesture must therefore end with a Frame after its last event.
void GamePlayer::Play(const Engine::InputScript& script) const {
    Engine::Input::Play(script);
    for (int i = 0; i < script.frameCount(); ++i) frame_();
}

void GamePlayer::Tap(Engine::Vector2 screen) const {
    Engine::InputScript s;
    s.Tap(0, screen).Frame();
    Play(s);
}

// Needs a live GameLayer, and taps wherever the point projects, even off the screen or under a
// window.
void GamePlayer::TapWorld(Engine::Vector3 world) const {
    const Engine::Vector3 s = Brenlow::Game::GameLayer::instance->GetScreenPosition(world);
    Tap({s.x, s.y});
}

// The path is followed from the window's own transform. False means the object is missing or
// inactive; a cover over it is not checked, unlike in TapButton.
bool GamePlayer::Tap(const Brenlow::UI::UIWindowBase& window, const std::string& path) const {
    Engine::Transform* t = window.gameObject() ? window.gameObject()->transform()->Find(path) : nullptr;
    Engine::GameObject* target = t ? t->gameObject() : nullptr;
    if (!target || !target->activeInHierarchy()) return false;
    Tap(*target);
    return true;
}

void GamePlayer::Tap(const Engine::GameObject& uiObject) const {
    const Engine::Rect r = WindowKit::ScreenRect(uiObject);
    Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

void GamePlayer::Drag(Engine::Vector2 from, Engine::Vector2 to, int steps) const {
    Engine::InputScript s;
    // The finger rests at the end point for four frames before it lifts, so the release comes
    // apart from the last movement.
    s.Down(0, from).Frame().MoveTo(0, to, steps).Frame(4).Up(0).Frame();
    Play(s);
}

void GamePlayer::Pinch(Engine::Vector2 centre, float from, float to, int steps) const {
    Engine::InputScript s;
    s.Down(0, {centre.x - from * 0.5f, centre.y}).Down(1, {centre.x + from * 0.5f, centre.y}).Frame();
    for (int i = 1; i <= steps; ++i) {
        // The distance between the fingers changes evenly. From 200 to 400 in 4 steps it is 250,
        // 300, 350 and 400, with each finger half of that from the centre.
        const float d = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        s.Move(0, {centre.x - d * 0.5f, centre.y}).Move(1, {centre.x + d * 0.5f, centre.y}).Frame();
    }
    s.Up(0).Up(1).Frame();
    Play(s);
}

void GamePlayer::Back() const {
    Engine::Input::InjectKeyPress(Engine::KeyCode::Back);
    frame_();
    frame_();
}

void GamePlayer::Wait(float seconds) const {
    // Each frame counts as a tenth of a second and a part is rounded up: 0.25 seconds runs three
    // frames, and zero runs none.
    for (float t = 0.0f; t < seconds; t += 0.1f) frame_();
}

// Looks only at the topmost UI graphic. The point is covered when neither that graphic nor any of
// its parents has the name, and it is not covered when no UI lies there at all.
bool GamePlayer::CoveredAt(Engine::Vector2 screen, const std::string& name) {
    const auto hits = UIHits(screen);
    if (hits.empty()) return false;
    for (const Engine::GameObject* go = hits.front().gameObject.Get(); go; go = go->parent())
        if (go->name() == name) return false;
    return true;
}

// A window that is up while the manager is still loading does not count as shown yet.
bool GamePlayer::Shown(WindowID window) {
    UIManager* ui = UIManager::Find();
    return ui && ui->IsWindowShown(window) && !ui->IsLoading();
}

Engine::GameObject* GamePlayer::Find(WindowID window, const std::string& name) {
    UIManager* ui = UIManager::Find();
    UIWindowBase* w = ui && ui->IsWindowShown(window) ? ui->GetGameWindow(window).Get() : nullptr;
    // Only the part before the first slash is searched at any depth; the rest is a path from that
    // object. For "Row2/Buy" the first active "Row2" is taken, and "Buy" is looked up under it
    // alone. Without a slash the whole text is the name.
    const size_t slash = name.find('/');
    Engine::GameObject* target = w ? FindNamed(w->gameObject(), name.substr(0, slash)) : nullptr;
    if (target && slash != std::string::npos) {
        Engine::Transform* below = target->transform()->Find(name.substr(slash + 1));
        target = below && below->gameObject()->activeInHierarchy() ? below->gameObject() : nullptr;
    }
    return target;
}

Engine::GameObject* GamePlayer::Visible(WindowID window, const std::string& name) const {
    Engine::GameObject* target = Find(window, name);
    return target && Visible(*target) ? target : nullptr;
}

// Judged at a single point, the centre of the object's rectangle, which is where TapButton taps.
// The top graphic there must be the object or something inside it, so an object with no raycast
// graphic at its centre counts as not visible.
bool GamePlayer::Visible(const Engine::GameObject& target) {
    if (!target.activeInHierarchy()) return false;
    const Engine::Rect r = WindowKit::ScreenRect(target);
    const Engine::Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    if (c.x < 0 || c.y < 0 || c.x > Engine::Screen::width() || c.y > Engine::Screen::height()) return false;
    const auto hits = UIHits(c);
    return !hits.empty() && IsWithin(hits.front().gameObject.Get(), &target);
}

bool GamePlayer::TapButton(WindowID window, const std::string& name) const {
    Engine::GameObject* target = Visible(window, name);
    if (!target) return false;
    const Engine::Rect r = WindowKit::ScreenRect(*target);
    Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    return true;
}

void GamePlayer::BringIntoView(Engine::Vector3 world) const {
    const Brenlow::Game::GameLayer* layer = Brenlow::Game::GameLayer::instance;
    Engine::Vector3 at = layer->GetScreenPosition(world);
    // Stops once the point is within 150 pixels of (540, 960) on both axes, or after eight drags.
    for (int drag = 0; drag < 8 && (std::fabs(at.x - 540.0f) > 150.0f || std::fabs(at.y - 960.0f) > 150.0f);
         ++drag) {
        // At most half a screen a drag, about the middle.
        const Engine::Vector2 half{std::clamp((540.0f - at.x) * 0.5f, -300.0f, 300.0f),
                                   std::clamp((960.0f - at.y) * 0.5f, -450.0f, 450.0f)};
        // half is half the travel, laid out evenly about the middle. A point at x = 1140 gives
        // half.x = -300, so the finger goes from 840 to 240 and the map is pulled 600 pixels left.
        // The clamp keeps both ends on the screen.
        Drag({540.0f - half.x, 960.0f - half.y}, {540.0f + half.x, 960.0f + half.y}, 12);
        for (int i = 0; i < 20; ++i) frame_();  // the view's glide settles
        const Engine::Vector3 now = layer->GetScreenPosition(world);
        if (std::fabs(now.x - at.x) + std::fabs(now.y - at.y) < 1.0f) break;  // at the bounds
        at = now;
    }
}

// Returns the screen point where a tap reaches the area, or nothing when the area has no active
// collider, stays out of view or under UI, or has another area's object in front.
std::optional<Engine::Vector2> GamePlayer::BringAreaIntoView(const std::string& areaID) const {
    Brenlow::Game::GameLayer* layer = Brenlow::Game::GameLayer::instance;
    if (!layer) return std::nullopt;
    auto onScreen = [&](Engine::Vector2 world) {
        const Engine::Vector3 s = layer->GetScreenPosition({world.x, world.y, 0.0f});
        return Engine::Vector2{s.x, s.y};
    };
    // The one of the area's objects nearest the middle of the view (a hut's workers, a route's carriers).
    Engine::Ref<Engine::Collider2D> target;
    float nearest = 1e30f;
    for (Engine::Collider2D* c : CollidersOf(areaID)) {
        const Engine::Vector2 d = onScreen(Centre(*c)) - kViewCentre;
        if (d.x * d.x + d.y * d.y < nearest) nearest = d.x * d.x + d.y * d.y, target = c;
    }
    if (!target) return std::nullopt;
    // Measured anew at each call because the target may walk and the view moves. If the target is
    // gone the point is (-1, -1), which InView rejects, so the method returns before the target is
    // dereferenced again.
    auto screen = [&] { return target ? onScreen(Centre(*target)) : Engine::Vector2{-1.0f, -1.0f}; };
    // Up to three drags, each moving the point towards the middle of the view (the map's edges may
    // stop it short).
    for (int drag = 0; drag < 3 && !(InView(screen()) && UIHits(screen()).empty()); ++drag) {
        const Engine::Vector2 at = screen();
        Engine::Vector2 move = kViewCentre - at;
        const float length = std::sqrt(move.x * move.x + move.y * move.y);
        // Limits a drag to 700 pixels while keeping its direction. A point at (540, 40) asks for a
        // move of 1000 upwards, so the finger goes from (540, 690) to (540, 1390) and the next
        // round covers the rest.
        if (length > 700.0f) move = move * (700.0f / length);
        Drag(kViewCentre - move * 0.5f, kViewCentre + move * 0.5f);
        Wait(0.3f);
    }
    const Engine::Vector2 at = screen();
    if (!InView(at) || !UIHits(at).empty()) return std::nullopt;
    Brenlow::Game::BaseRes* reached = ClickTarget(Centre(*target));
    // Another object of the same area may be the one in front, such as a neighbouring tree of the
    // same forest; the tap would still open the right area.
    if (!reached || AreaOf(reached) != areaID) return std::nullopt;
    return at;
}

// Accepts any bare spot of the map on the screen, also outside the middle band that
// BringAreaIntoView asks for.
bool GamePlayer::InMapView(Engine::Vector3 world) {
    const Brenlow::Game::GameLayer* layer = Brenlow::Game::GameLayer::instance;
    if (!layer) return false;
    const Engine::Vector3 s = layer->GetScreenPosition(world);
    return MapShowsAt({s.x, s.y});
}

bool GamePlayer::DragIntoView(Engine::Vector3 world) const {
    const Brenlow::Game::GameLayer* layer = Brenlow::Game::GameLayer::instance;
    if (!layer) return false;
    // Up to three quick drags towards the middle of the view (the map's edges may stop them short).
    for (int drag = 0; drag < 3 && !InMapView(world); ++drag) {
        const Engine::Vector3 s = layer->GetScreenPosition(world);
        Engine::Vector2 move = kViewCentre - Engine::Vector2{s.x, s.y};
        const float length = std::sqrt(move.x * move.x + move.y * move.y);
        if (length > 700.0f) move = move * (700.0f / length);
        // No wait follows, so a walking target has less time to move away than in
        // BringAreaIntoView.
        Drag(kViewCentre - move * 0.5f, kViewCentre + move * 0.5f);
    }
    return InMapView(world);
}

// True means that at least one tap was made, not that all were: once the first has landed, a
// target that is lost, covered or out of view ends the run early with true. False means that no
// tap was made.
bool GamePlayer::TapOnMap(const Brenlow::Game::BaseRes& res, int taps) const {
    Brenlow::Game::GameLayer* layer = Brenlow::Game::GameLayer::instance;
    if (!layer || !res.gameObject()->activeInHierarchy()) return false;
    Engine::Ref<const Brenlow::Game::BaseRes> target(&res);
    // Looks the collider up afresh at each call, on the object first and then in its children.
    // Taps run frames in which the target may go or its collider be switched off, so a pointer
    // kept from an earlier tap could be stale.
    auto collider = [&]() -> Engine::Collider2D* {
        if (!target) return nullptr;
        auto* c = target->GetComponent<Engine::Collider2D>();
        if (!c) c = target->GetComponentInChildren<Engine::Collider2D>();
        return c && c->isActiveAndEnabled() ? c : nullptr;
    };
    auto screen = [&](Engine::Vector2 world) {
        const Engine::Vector3 s = layer->GetScreenPosition({world.x, world.y, 0.0f});
        return Engine::Vector2{s.x, s.y};
    };
    Engine::Collider2D* c = collider();
    if (c && !MapShowsAt(screen(Centre(*c)))) {
        const Engine::Vector2 world = Centre(*c);
        DragIntoView({world.x, world.y, 0.0f});
        // The drags ran frames, so the collider found before them is not used any further.
        c = collider();
    }
    if (!c) return false;
    for (int tap = 0; tap < taps; ++tap) {
        if (tap > 0) c = collider();
        if (!c) return tap > 0;
        const Engine::Vector2 world = Centre(*c);
        const Engine::Vector2 at = screen(world);
        if (!MapShowsAt(at)) return tap > 0;
        const Brenlow::Game::BaseRes* reached = ClickTarget(world);
        // A tap on a sub role counts as one on its main role, so the comparison is made with that
        // role.
        if (auto* sub = dynamic_cast<const Brenlow::Game::SubRole*>(reached)) reached = sub->GetMainRole();
        if (reached != target.Get()) return tap > 0;
        Tap(at);
    }
    return true;
}

std::optional<Engine::Vector2> GamePlayer::FigureOnScreen(const Brenlow::Game::Guest& guest) {
    Brenlow::Game::GameLayer* layer = Brenlow::Game::GameLayer::instance;
    // A shown silhouette is preferred to the character; with neither shown there is no figure and
    // so no point.
    const Engine::SkeletonAnimation* figure = guest.IsSilhouetteShown()  ? guest.silhouette()
                                              : guest.IsCharacterShown() ? guest.ActiveSkeleton()
                                                                         : nullptr;
    Engine::Rect drawn;
    // GetWorldBounds comes last because it needs a figure that is present and active, and it fills
    // the rectangle used below.
    if (!layer || !figure || !figure->isActiveAndEnabled() || !figure->GetWorldBounds(drawn)) return {};
    const Engine::Vector3 s =
        layer->GetScreenPosition({drawn.x + drawn.width * 0.5f, drawn.y + drawn.height * 0.5f, 0.0f});
    return Engine::Vector2{s.x, s.y};
}

int GamePlayer::TapGuestAtPace(const Brenlow::Game::Guest& guest, int taps, float seconds,
                               const std::function<bool()>& done) const {
    Engine::Ref<const Brenlow::Game::Guest> target(&guest);
    // The pace in frames of a tenth of a second: 0.5 gives 5, and 0.1 gives 2 through the lower
    // limit, which leaves at least one frame after the tap in the script below.
    const int frames = std::max(2, static_cast<int>(std::lround(seconds / 0.1f)));
    // The result is the number of taps made. It falls short of the number asked for when done
    // reports true, the guest goes away or the figure stays hidden too long.
    int made = 0;
    // A figure under a HUD button is waited for, a frame at a time, up to a second in all.
    for (int hidden = 0; made < taps && target && !(done && done()) && hidden < 10;) {
        const std::optional<Engine::Vector2> at = FigureOnScreen(*target);
        if (!at || !MapShowsAt(*at)) {
            // Not reset by a tap that lands, so ten hidden frames spread over the whole call also
            // end it.
            ++hidden;
            frame_();
            continue;
        }
        Engine::InputScript s;
        s.Tap(0, *at).Frame(frames - 1);
        Play(s);
        ++made;
    }
    return made;
}

// False covers both an area that could not be brought into view, where nothing is tapped, and a
// tap after which the window did not come up in time.
bool GamePlayer::OpenArea(const std::string& areaID, WindowID window) const {
    const std::optional<Engine::Vector2> at = BringAreaIntoView(areaID);
    if (!at) return false;
    Tap(*at);
    return WaitFor(window);
}

bool GamePlayer::WaitFor(WindowID window, float seconds) const {
    for (float t = 0.0f; t < seconds; t += 0.1f) {
        if (Shown(window)) {
            Wait(0.6f);  // its entrance
            // Asked again because the window may have closed, or a new load begun, during the
            // wait.
            return Shown(window);
        }
        frame_();
    }
    // Catches a window that came up in the very last frame of the loop; it is reported without the
    // entrance wait.
    return Shown(window);
}

void GamePlayer::Close(WindowID window) const {
    if (!Shown(window)) return;
    // The names are tried in this order and the first visible one is tapped, so at most one button
    // is pressed. Back is used only when none of the three can be tapped.
    if (!TapButton(window, "Close") && !TapButton(window, "CloseBtn") && !TapButton(window, "Decline"))
        Back();
    // Gives the window time to leave. Whether it did is not reported, so a caller that depends on
    // it must ask Shown.
    Wait(0.6f);
}

}  // namespace TestSupport
