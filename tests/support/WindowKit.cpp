/*
 * Opens windows through the real window manager, feeds them scripted input and inspects what they
 * draw. Time moves when the kit steps the runtime, so loading, entrances and taps make progress
 * through Step() and the methods built on it. Taps first wait for the entrances of shown windows
 * to end, then play their input over just the frames it needs. The checks return their findings as
 * lines of text instead of failing the test, and HoldButtons() sets a flag that makes
 * CheckReading() leave some of them out.
 */
#include "support/WindowKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/ReadingCheck.h"
#include "support/StandInWindow.h"
#include "ui/framework/OpeningShield.h"
#include "ui/framework/UIComponentTypes.h"

namespace TestSupport {

using namespace Brenlow::UI;

namespace {

// CheckLayout() compares screen pixels with these numbers, so its off-screen results mean
// something on a screen of this size.
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
constexpr float kSlack = 1.0f;  // pixels of rounding allowed

// "Content/Close/Label" from the window's root.
std::string PathOf(const Engine::GameObject* go, const Engine::GameObject* root) {
    std::string path = go->name();
    for (const Engine::GameObject* p = go->parent(); p && go != root; p = p->parent()) {
        if (p == root) break;
        path = p->name() + "/" + path;
    }
    return path;
}

Engine::GameObject* FindPath(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* at = root;
    size_t start = 0;
    // Takes one name per round: "Content/Close" finds the slash at 7 and looks for "Content", then
    // starts at 8 and looks for "Close". A missing name leaves `at` null, which ends the loop and
    // is the result. Among children of the same name the last one is taken.
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Engine::GameObject* next = nullptr;
        for (size_t i = 0; i < at->childCount(); ++i)
            if (at->child(i)->name() == part) next = at->child(i);
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// A label that shows a text key rather than a text: one word of letters and digits joined by '_', or the
// text lookup's marker of a key its table lacks ("#GE_title#").
bool LooksLikeTextKey(const std::string& s) {
    // "#a#" counts as a marker, while "##" is too short.
    if (s.size() > 2 && s.front() == '#' && s.back() == '#') return true;
    // "GE_title" passes every test below and is reported. "Shop" has no underscore, "Sold_" ends
    // in one and "GE_title 2" contains a space, so these pass as ordinary text.
    if (s.empty() || s.find('_') == std::string::npos) return false;
    if (!std::isalpha(static_cast<unsigned char>(s.front())) || s.back() == '_') return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

bool UnderRectMask(const Engine::GameObject* go) {
    // The walk starts at the parent: a mask on the object itself does not count.
    for (const Engine::GameObject* p = go->parent(); p; p = p->parent())
        if (p->GetComponent<Engine::UI::RectMask2D>()) return true;
    return false;
}

}  // namespace

WindowKit::WindowKit() {
    // Registration comes before the load because templates rely on the registered types.
    UIComponentTypes::Register();
    StandInWindow::Register();
    if (auto canvas = Engine::Resources::Load<Engine::GameObject>("UIPrefab/UIRoot")) {
        Engine::GameObject* root = Engine::Object::Instantiate(canvas.get());
        manager_ = root->GetComponent<UIManager>();
    }
    if (!manager_) ADD_FAILURE() << "the UI canvas template UIPrefab/UIRoot did not load";
    Step();
}

// The running game already has its canvas and types, so nothing is registered or instantiated and
// no frame is stepped.
WindowKit::WindowKit(UIManager& game) : manager_(&game) {}

UIManager& WindowKit::manager() const {
    return *manager_;
}

UIWindowBase* WindowKit::Opening(WindowID id, std::optional<ShowWindowData> data, int maxFrames) {
    manager_->ShowWindow(id, std::move(data));
    // Stops as soon as loading ends. With the default of 10 frames, a window gets at most 11 with
    // the step below, about 0.37 seconds.
    for (int i = 0; i < maxFrames && manager_->IsLoading(); ++i) Step();
    Step();  // layouts and the first frame of the window's own animation
    UIWindowBase* window = manager_->GetGameWindow(id).Get();
    // Being alive is not enough: a window that loaded but is not in the shown set also gives null.
    return UIWindowBase::IsAlive(window) && manager_->IsWindowShown(id) ? window : nullptr;
}

UIWindowBase* WindowKit::Open(WindowID id, std::optional<ShowWindowData> data, int maxFrames) {
    return Opening(id, std::move(data), maxFrames);
}

void WindowKit::WaitAllOpened() const {
    // Only ids from WindowID_Menu to WindowID_Train are visited, so a window with an id beyond
    // that range is not waited for.
    for (int id = static_cast<int>(WindowID::WindowID_Menu); id <= static_cast<int>(WindowID::WindowID_Train);
         ++id) {
        const WindowID w = static_cast<WindowID>(id);
        if (!manager_->IsWindowShown(w)) continue;
        if (UIWindowBase* window = manager_->GetGameWindow(w).Get(); UIWindowBase::IsAlive(window))
            WaitOpened(*window);
    }
}

bool WindowKit::WaitOpened(const UIWindowBase& window, float maxSeconds) const {
    // The window may destroy itself while frames are stepped, so it is held through a Ref and
    // tested for life on each round. One that dies meanwhile ends the wait with true, since no
    // entrance is left to wait for.
    Engine::Ref<UIWindowBase> self = const_cast<UIWindowBase*>(&window);
    for (float waited = 0.0f; UIWindowBase::IsAlive(self.Get()) && OpeningShield::IsOpening(*self);
         waited += FrameSeconds) {
        if (waited >= maxSeconds) return false;
        Step();
    }
    return true;
}

void WindowKit::Step(int frames) const {
    Engine::Runtime::Current().StepFrames(frames, FrameSeconds);
}

void WindowKit::Wait(float seconds) const {
    // Rounds up to whole frames, less a thousandth of a frame so that float error cannot add one.
    // Wait(0.2f) is 6 frames even if the division gives slightly more than 6, and Wait(0.05f) is
    // 1.5 frames, rounded up to 2.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-3f)));
}

void WindowKit::Tap(Engine::Vector2 screen) const {
    WaitAllOpened();
    Engine::InputScript s;
    s.Tap(0, screen).Frame();
    Engine::Input::Play(s);
    // Steps as many frames as the script holds, so the release has been played by the time this
    // returns.
    Step(s.frameCount());
}

bool WindowKit::Tap(const UIWindowBase& window, const std::string& path) const {
    Engine::GameObject* target = FindPath(window.gameObject(), path);
    if (!target || !target->activeInHierarchy()) {
        ADD_FAILURE() << "no active object " << path << " in " << ToString(window.windowID);
        return false;
    }
    WaitAllOpened();  // the entrance may still move the target
    // Measured after the wait, because a rectangle taken during a slide would send the tap to
    // where the target used to be.
    const Engine::Rect r = ScreenRect(*target);
    Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    return true;
}

void WindowKit::PressBack() const {
    Engine::Input::InjectKeyPress(Engine::KeyCode::Back);
    Step(2);
}

std::vector<std::string> WindowKit::Texts(const UIWindowBase& window) const {
    std::vector<Engine::UI::Text*> labels;
    window.gameObject()->GetComponentsInChildren<Engine::UI::Text>(labels);
    std::vector<std::string> out;
    for (const Engine::UI::Text* t : labels)
        if (t->isActiveAndEnabled()) out.push_back(t->text());
    return out;
}

Engine::Rect WindowKit::ScreenRect(const Engine::GameObject& object) {
    const Engine::UI::RectTransform* rt = Engine::UI::RectTransform::Of(&object);
    if (!rt) return {};
    const auto corners = rt->GetWorldCorners();
    const Engine::UI::Canvas* canvas = object.GetComponentInParent<Engine::UI::Canvas>();
    // Takes the box around all four corners, so a rotated or flipped object still gets a positive
    // width and height. Corners spanning (100, 200) to (300, 260) give x 100, y 200, 200 wide and
    // 60 high. Without a canvas the world coordinates are used as pixels.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Engine::Vector3& c : corners) {
        const Engine::Vector2 p = canvas ? canvas->WorldToScreen(c) : Engine::Vector2{c.x, c.y};
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::string WindowKit::Screenshot(const std::string& name) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file = fs::path(BRENLOW_WINDOW_SHOTS) / (name + ".png");
    // A folder that cannot be created does not throw here; failure is reported through the result
    // of the save below.
    fs::create_directories(file.parent_path(), ec);
    Engine::UI::GUI::DiscardQueued();  // the frame-rate overlay is the developers' only
    return Engine::RenderSystem::Get().SaveScreenshot(file.string()) ? file.string() : std::string();
}

std::vector<std::string> WindowKit::CheckLayout(const UIWindowBase& window) const {
    // Brings pending layout up to date first, as the rectangles measured below could otherwise be
    // stale.
    Engine::UI::Canvas::ForceUpdateCanvases();
    std::vector<std::string> problems;
    const Engine::GameObject* root = window.gameObject();
    const std::string where = ToString(window.windowID) + ": ";

    std::vector<Engine::UI::Graphic*> graphics;
    root->GetComponentsInChildren<Engine::UI::Graphic>(graphics);
    for (Engine::UI::Graphic* g : graphics) {
        if (!g->isActiveAndEnabled()) continue;
        const Engine::GameObject* go = g->gameObject();
        const std::string path = PathOf(go, root);
        // Visibility matters to the off-screen test alone; a fully transparent text or image still
        // goes through the text and sprite checks.
        const bool visible = g->color().a > 0.0f && Engine::UI::CanvasGroup::GroupAlpha(go) > 0.0f;

        if (auto* text = dynamic_cast<Engine::UI::Text*>(g)) {
            if (LooksLikeTextKey(text->text()))
                problems.push_back(where + path + " shows the text key '" + text->text() + "'");
            const Engine::TextLayoutResult& laid = text->layout();
            const Engine::Vector2 size = Engine::UI::RectTransform::Of(go)->rect().size();
            const Engine::Rect b = laid.bounds;
            // Width is judged only for labels set to overflow sideways, height for every label. In
            // a rectangle 200 wide, a line of 200.8 starting at 0 is within the slack and one of
            // 201.5 is reported.
            const bool wide = text->horizontalOverflow() == Engine::HorizontalWrapMode::Overflow &&
                              (b.x < -kSlack || b.x + b.width > size.x + kSlack);
            const bool tall = b.y < -kSlack || b.y + b.height > size.y + kSlack;
            if (!text->text().empty() && (laid.truncated || wide || tall))
                problems.push_back(where + path + " does not fit its " + std::to_string(int(size.x)) + " x " +
                                   std::to_string(int(size.y)) + " rectangle: '" + text->text() + "'");
        }
        if (auto* image = dynamic_cast<Engine::UI::Image*>(g)) {
            // A simple image without a sprite passes when it is tinted, as a plain block of
            // colour. Pure white, another image type or a kept aspect suggests that a sprite was
            // expected.
            const bool plainWhite = image->color() == Engine::Color::White();
            if (!image->sprite() &&
                (image->type() != Engine::UI::Image::Type::Simple || image->preserveAspect() || plainWhite))
                problems.push_back(where + path + " has no sprite");
        }
        // Content under a rect mask, such as a long list, may reach past the screen because the
        // mask clips it.
        if (!visible || UnderRectMask(go)) continue;
        const Engine::Rect r = ScreenRect(*go);
        if (r.x < -kSlack || r.y < -kSlack || r.x + r.width > kReferenceWidth + kSlack ||
            r.y + r.height > kReferenceHeight + kSlack)
            problems.push_back(where + path + " lies off the screen at (" + std::to_string(int(r.x)) + ", " +
                               std::to_string(int(r.y)) + ") size " + std::to_string(int(r.width)) + " x " +
                               std::to_string(int(r.height)));
    }
    return problems;
}

std::vector<std::string> WindowKit::CheckReading(const UIWindowBase& window) const {
    return ReadingCheck::Check(*window.gameObject(), ToString(window.windowID),
                               {.sizes = !holding_, .controls = !holding_});
}

void WindowKit::HoldButtons(const UIWindowBase& window, bool down) {
    std::vector<Engine::UI::Selectable*> buttons;
    window.gameObject()->GetComponentsInChildren<Engine::UI::Selectable>(buttons);
    Engine::UI::PointerEventData finger;
    for (Engine::UI::Selectable* b : buttons) {
        if (!b->isActiveAndEnabled() || !b->IsInteractable()) continue;
        // Naming the base class bypasses virtual dispatch, so the pressed look appears without
        // running a derived button's own handler.
        if (down)
            b->Engine::UI::Selectable::OnPointerDown(finger);
        else
            b->Engine::UI::Selectable::OnPointerUp(finger);
    }
    // One flag serves the whole kit, whichever window was passed, so release the buttons before
    // expecting a full CheckReading() again.
    holding_ = down;
    Wait(0.2f);  // the press's tint and shrink
}

}  // namespace TestSupport
