/*
 * Loads UI prefabs from JSON written at run time and checks the typed fields, the references
 * between objects, the layout and the messages for bad values. Each test writes a file under a
 * temporary folder that serves as the resource root, then loads it as a template by its relative
 * address; a good one is instantiated under the canvas. The resource root is shared state, so the
 * fixture saves the old one and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "UITestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace UITest;
using UIImage = Engine::UI::Image;

namespace {

// References are paths from the window's root, not from the component that holds them: the button
// on Title names "Title" itself, and the scroll view on List names "List/Content". Renaming or
// moving an object means changing these paths and the lookups in the test.
constexpr const char* kWindow = R"({
  "name": "OrderWindow",
  "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
  "components": [{"type": "CanvasGroup", "fields": {"alpha": 0.5}}],
  "children": [
    {"name": "Title",
     "transform": {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                   "pivot": [0.5, 1], "sizeDelta": [600, 120], "anchoredPosition": [0, -40]}},
     "components": [
       {"type": "Image", "fields": {"sprite": "Atlas/Common:panel", "type": "Sliced", "color": "#F28A3A"}},
       {"type": "Button", "fields": {"targetGraphic": "Title", "transition": "Scale", "pressedScale": 0.8}}],
     "children": [{"name": "Label",
       "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
       "components": [{"type": "Text", "fields": {"text": "Orders", "fontSize": 48, "alignment": "MiddleCenter",
                                                  "fontStyle": "Bold", "raycastTarget": false}}]}]},
    {"name": "List",
     "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                   "sizeDelta": [-80, -400]}},
     "components": [{"type": "RectMask2D"},
                    {"type": "ScrollRect", "fields": {"content": "List/Content", "horizontal": false,
                                                      "movementType": "Clamped"}}],
     "children": [{"name": "Content",
       "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]}},
       "components": [
         {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 10, "top": 20}, "spacing": 8,
                                                    "childForceExpandHeight": false}},
         {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
       "children": [
         {"name": "A", "transform": {"type": "RectTransform"}, "components": [{"type": "LayoutElement", "fields": {"preferredHeight": 100}}]},
         {"name": "B", "transform": {"type": "RectTransform"}, "components": [{"type": "LayoutElement", "fields": {"preferredHeight": 50}}]}]}]}
  ]
})";

class UITemplates : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldRoot_ = Resources::Root();
        Resources::SetRoot(assets.Path());
        canvas = MakeCanvas();
    }
    void TearDown() override {
        // The base teardown runs with the temporary root still in place; the old root returns
        // last, so the next test does not start on this test's folder.
        EngineTest::TearDown();
        Resources::SetRoot(oldRoot_);
    }
    // An ofstream makes no folders, so they come first. An existing file is overwritten, and the
    // temporary stream closes at the end of its statement, so the text is complete before a Load
    // that follows.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = std::filesystem::path(assets.Path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Null means either that the load failed or that the asset is not a Template, as the cast
    // gives null for both.
    std::shared_ptr<Template> Load(const std::string& address, std::string& error) {
        return std::dynamic_pointer_cast<Template>(Assets::LoadNow(address, error));
    }
    TestSupport::TempFolder assets;
    Canvas* canvas = nullptr;

private:
    std::string oldRoot_;
};

TEST_F(UITemplates, WindowsLoadWithTheirFieldsAndCopiesPointAtThemselves) {
    Write("UI_Prefab/OrderWindow.prefab", kWindow);
    std::string error;
    auto t = Load("UI_Prefab/OrderWindow.prefab", error);
    ASSERT_TRUE(t) << error;
    GameObject* window = t->Instantiate(canvas->transform());
    ASSERT_NE(window, nullptr);
    Step();

    RectTransform* title = RectTransform::Of(window->transform()->Find("Title")->gameObject());
    ASSERT_NE(title, nullptr);
    // Measured from the window's centre, 960 below its top edge: 40 down to the title's top and
    // 120 more to its lower edge give y = 800, and half of 600 to the left gives x = -300.
    ExpectRect(InParent(title), {-300, 960 - 40 - 120, 600, 120});
    auto* image = title->GetComponent<UIImage>();
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->name(), "panel");
    EXPECT_EQ(image->type(), UIImage::Type::Sliced);
    EXPECT_EQ(image->color(), Color::FromRGB(0xF28A3A));
    auto* button = title->GetComponent<Button>();
    EXPECT_EQ(button->targetGraphic(), image);  // the copy's own image, not the template's
    EXPECT_EQ(button->transition(), Transition::Scale);
    auto* label = title->gameObject()->child(0)->GetComponent<Text>();
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(label->fontStyle(), FontStyle::Bold);
    EXPECT_FALSE(label->raycastTarget());

    auto* scroll = window->transform()->Find("List")->GetComponent<ScrollRect>();
    RectTransform* content = scroll->content();
    ASSERT_NE(content, nullptr);
    // Content, List, window: the path was resolved inside this copy.
    EXPECT_EQ(content->gameObject()->parent()->parent(), window);
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
    // Top padding, A, spacing and B make 178. The prefab gives no bottom padding, and none is
    // added.
    EXPECT_FLOAT_EQ(content->rect().height, 20 + 100 + 8 + 50);
    EXPECT_FLOAT_EQ(content->GetComponent<VerticalLayoutGroup>()->padding().left, 10);

    // A second copy is independent of the first.
    GameObject* second = t->Instantiate(canvas->transform());
    EXPECT_NE(second->transform()->Find("Title")->GetComponent<Button>()->targetGraphic(), image);
}

TEST_F(UITemplates, BadUIFieldsAreReported) {
    struct Case {
        const char* fields;
        const char* message;
    };
    const Case cases[] = {
        {R"({"sprite": "Atlas/Common:nothing"})", "has no sprite 'nothing'"},
        {R"({"sprite": "panel"})", "atlas path:sprite name"},
        {R"({"type": "Wobbly"})", "unknown value 'Wobbly'"},
    };
    for (const Case& c : cases) {
        // Every case reuses one address, so a load has to read the rewritten file and not return
        // an earlier result. The fields are a whole JSON object; the tail closes the component,
        // the component list and the prefab.
        Write("UI_Item/Bad.prefab", std::string(R"({"name": "Bad", "transform": {"type": "RectTransform"},
          "components": [{"type": "Image", "fields": )") +
                                        c.fields + "}]}");
        TestSupport::LogCapture log;
        std::string error;
        EXPECT_FALSE(Load("UI_Item/Bad.prefab", error)) << c.fields;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
