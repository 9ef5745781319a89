#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/Input.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace UITest;

namespace {

// Writes every pointer event it gets as "name:event".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Add("init"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    void OnScroll(PointerEventData& e) override {
        Add("scroll" + std::to_string(static_cast<int>(e.scrollDelta.y)));
    }

private:
    void Add(const std::string& e) {
        if (log_->empty() || log_->back() != name_ + ":" + e || e != "drag") log_->push_back(name_ + ":" + e);
    }
    std::vector<std::string>* log_;
    std::string name_;
};

class Events : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    void Play(const InputScript& s) {
        Input::Play(s);
        Step(s.frameCount() + 1);
    }
    Button* MakeButton(const std::string& name, Transform* parent, Rect r, int* clicks) {
        Graphic* g = MakePanel(name, parent, r);
        auto* b = g->gameObject()->AddComponent<Button>();
        b->SetTargetGraphic(g);
        b->onClick().AddListener([clicks] { ++*clicks; });
        return b;
    }
    Canvas* canvas = nullptr;
};

TEST_F(Events, ClickNeedsPressAndReleaseOnTheSameObject) {
    int clicks = 0;
    MakeButton("button", canvas->transform(), {100, 100, 200, 100}, &clicks);
    InputScript tap;
    tap.Tap(0, {150, 150});
    Play(tap);
    EXPECT_EQ(clicks, 1);

    InputScript away;  // pressed on the button, released beside it
    away.Down(0, {150, 150}).Frame().Move(0, {500, 150}).Frame().Up(0).Frame();
    Play(away);
    EXPECT_EQ(clicks, 1);

    InputScript outside;
    outside.Tap(0, {50, 50});
    Play(outside);
    EXPECT_EQ(clicks, 1);

    InputScript cancelled;  // the system took the touch away
    cancelled.Down(0, {150, 150}).Frame().Cancel(0).Frame();
    Play(cancelled);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, ButtonInAScrolledListFiresOnlyWhenThePressDidNotBecomeADrag) {
    // A list view of 600 x 800 at (200, 400) with a mask; its content is a column of ten 150-high rows,
    // each with a button on its right.
    Graphic* view = MakePanel("view", canvas->transform(), {200, 400, 600, 800});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);
    RectTransform* content = MakeRect("content", view->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1500});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(true);
    scroll->SetContent(content);
    int clicks[10] = {};
    for (int i = 0; i < 10; ++i) {
        RectTransform* row = MakeRect("row" + std::to_string(i), content);
        MakeButton("button", row, {400, 25, 150, 100}, &clicks[i]);
    }
    Step();  // layout

    // Row 1's button: the rows start at the view's top (y 1200), 150 each: row 1 spans 900..1050.
    const Vector2 row1Button{200 + 400 + 75, 1050 - 75};
    InputScript tap;
    tap.Down(0, row1Button).Frame().Move(0, row1Button + Vector2{3, -4}).Frame().Up(0).Frame();  // a wobble
    Play(tap);
    EXPECT_EQ(clicks[1], 1);

    // Pressed on the same button and dragged up 160 in steps of 10: the drag starts after the first step
    // and the list follows the finger from there, so the finger ends on the same button, still in view;
    // nothing fires.
    InputScript drag;
    drag.Drag(0, row1Button, row1Button + Vector2{0, 160}, 16);
    Play(drag);
    EXPECT_EQ(clicks[1], 1);
    EXPECT_NEAR(content->anchoredPosition().y, 150, 1e-3f);
    for (int i = 0; i < 10; ++i) {
        if (i != 1) {
            EXPECT_EQ(clicks[i], 0) << i;
        }
    }

    InputScript after;  // row 2 now sits where row 1 was
    after.Tap(0, row1Button);
    Play(after);
    EXPECT_EQ(clicks[2], 1);
}

TEST_F(Events, ABlockingCanvasGroupStopsClicksBelowIt) {
    int clicks = 0;
    MakeButton("button", canvas->transform(), {100, 100, 200, 100}, &clicks);
    Graphic* shield = MakePanel("shield", canvas->transform(), {0, 0, 1080, 1920});
    auto* group = shield->gameObject()->AddComponent<CanvasGroup>();
    InputScript tap;
    tap.Tap(0, {150, 150});

    Play(tap);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::current()->RaycastTop({150, 150}), shield->gameObject());

    group->SetBlocksRaycasts(false);  // see-through for touches, still drawn
    Play(tap);
    EXPECT_EQ(clicks, 1);

    // A group above the button that is not interactable: the button is hit but does nothing.
    shield->gameObject()->SetActive(false);
    RectTransform* panel = MakeRect("panel", canvas->transform(), {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    auto* panelGroup = panel->gameObject()->AddComponent<CanvasGroup>();
    int inner = 0;
    Button* b = MakeButton("inner", panel, {500, 500, 100, 100}, &inner);
    panelGroup->SetInteractable(false);
    EXPECT_FALSE(b->IsInteractable());
    InputScript tapInner;
    tapInner.Tap(0, {550, 550});
    Play(tapInner);
    EXPECT_EQ(inner, 0);
    auto* child = MakeRect("sub", panel)->gameObject()->AddComponent<CanvasGroup>();
    child->SetIgnoreParentGroups(true);  // a group that ignores its parents lets its branch interact
    b->transform()->SetParent(child->transform(), true);
    EXPECT_TRUE(b->IsInteractable());
    Play(tapInner);
    EXPECT_EQ(inner, 1);
}

TEST_F(Events, AClippedChildIsNotHitOutsideItsMask) {
    Graphic* viewport = MakePanel("viewport", canvas->transform(), {100, 100, 400, 400});
    viewport->gameObject()->AddComponent<RectMask2D>();
    viewport->SetRaycastTarget(false);
    int clicks = 0;
    // Half of the button hangs out of the viewport's right edge (x 500).
    MakeButton("button", viewport->transform(), {300, 100, 400, 100}, &clicks);

    EventSystem* es = EventSystem::current();
    EXPECT_NE(es->RaycastTop({450, 250}), nullptr);  // inside the mask
    EXPECT_EQ(es->RaycastTop({600, 250}), nullptr);  // on the button, outside the mask
    InputScript outside;
    outside.Tap(0, {600, 250});
    Play(outside);
    EXPECT_EQ(clicks, 0);
    InputScript inside;
    inside.Tap(0, {450, 250});
    Play(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, TopmostTargetWinsAcrossCanvasesAndSiblings) {
    Graphic* back = MakePanel("back", canvas->transform(), {0, 0, 500, 500});
    Graphic* front = MakePanel("front", canvas->transform(), {0, 0, 500, 500});
    EventSystem* es = EventSystem::current();
    EXPECT_EQ(es->RaycastTop({10, 10}), front->gameObject());  // later sibling draws on top
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(es->RaycastTop({10, 10}), back->gameObject());

    Canvas* popup = MakeCanvas("popup", 5);
    Graphic* onPopup = MakePanel("onPopup", popup->transform(), {0, 0, 100, 100});
    EXPECT_EQ(es->RaycastTop({10, 10}), onPopup->gameObject());
    popup->SetSortingOrder(-1);  // below the main canvas now
    EXPECT_EQ(es->RaycastTop({10, 10}), back->gameObject());

    // A nested canvas that overrides the sorting goes by its own order.
    RectTransform* nestedRt = MakeRect("nested", canvas->transform(), {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    auto* nested = nestedRt->gameObject()->AddComponent<Canvas>();
    nestedRt->gameObject()->AddComponent<GraphicRaycaster>();
    Graphic* inNested = MakePanel("inNested", nestedRt, {0, 0, 50, 50});
    inNested->transform()->SetAsFirstSibling();
    nestedRt->SetAsFirstSibling();  // drawn first within the main canvas
    EXPECT_EQ(es->RaycastTop({10, 10}), back->gameObject());
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    EXPECT_EQ(es->RaycastTop({10, 10}), inNested->gameObject());

    // Raycast targets only; inactive objects are not hit.
    inNested->SetRaycastTarget(false);
    EXPECT_EQ(es->RaycastTop({10, 10}), back->gameObject());
    back->gameObject()->SetActive(false);
    EXPECT_EQ(es->RaycastTop({10, 10}), front->gameObject());
}

TEST_F(Events, DragEventsGoToTheFirstDragHandlerAbove) {
    std::vector<std::string> log;
    Graphic* list = MakePanel("list", canvas->transform(), {0, 0, 1000, 1000});
    list->gameObject()->AddComponent<Recorder>(&log, "list");
    Graphic* item = MakePanel("item", list->transform(), {100, 100, 100, 100});
    // The item only takes presses and clicks.
    class Pressable : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
    public:
        explicit Pressable(std::vector<std::string>* l) : log(l) {}
        void OnPointerDown(PointerEventData&) override { log->push_back("item:down"); }
        void OnPointerUp(PointerEventData&) override { log->push_back("item:up"); }
        void OnPointerClick(PointerEventData&) override { log->push_back("item:click"); }
        std::vector<std::string>* log;
    };
    item->gameObject()->AddComponent<Pressable>(&log);

    InputScript s;
    s.Drag(0, {150, 150}, {150, 250}, 4);
    Play(s);
    const std::vector<std::string> expected = {"item:down", "list:init", "list:begin",
                                               "item:up",   "list:drag", "list:end"};
    EXPECT_EQ(log, expected);

    log.clear();
    InputScript wheel;
    wheel.MouseMove({500, 500}).Wheel({0, 2}).Frame();
    Input::SetMouseEmulatesTouch(false);
    Play(wheel);
    EXPECT_EQ(log, std::vector<std::string>{"list:scroll2"});
}

// A module of its own: everything in the lower half of the screen hits one object, below the UI.
class HalfScreenRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) override {
        if (e.position.y >= 960) return;
        RaycastResult r;
        r.gameObject = gameObject();
        r.module = this;
        r.distance = 5;
        r.index = static_cast<float>(results.size());
        r.screenPosition = e.position;
        results.push_back(r);
    }
};

TEST_F(Events, RaycasterModulesArePluggable) {
    GameObject* world = GameObject::Create("world");
    world->AddComponent<HalfScreenRaycaster>();
    std::vector<std::string> log;
    world->AddComponent<Recorder>(&log, "world");
    Graphic* ui = MakePanel("ui", canvas->transform(), {0, 0, 100, 100});

    EventSystem* es = EventSystem::current();
    EXPECT_EQ(es->RaycastTop({50, 50}), ui->gameObject());  // overlay UI is above the other module
    EXPECT_EQ(es->RaycastTop({500, 500}), world);
    EXPECT_EQ(es->RaycastTop({500, 1500}), nullptr);

    InputScript tap;
    tap.Tap(0, {500, 500});
    Play(tap);
    EXPECT_EQ(log, (std::vector<std::string>{"world:down", "world:init", "world:up", "world:click"}));

    InputScript hold;
    hold.Down(0, {500, 500}).Frame();
    Input::Play(hold);
    Step();
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    EXPECT_EQ(es->GetPointer(0)->pointerPress.Get(), world);

    world->GetComponent<HalfScreenRaycaster>()->SetEnabled(false);
    EXPECT_EQ(es->RaycastTop({500, 500}), nullptr);
}

}  // namespace
