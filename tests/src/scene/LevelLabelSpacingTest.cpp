#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/text/TextMesh.h"
#include "scene/LevelLabelSpacing.h"
#include "support/EngineTest.h"

using namespace Brenlow::Game;

namespace {

class LevelLabelSpacingTest : public TestSupport::EngineTest {
protected:
    // A label as the actors' templates make it, on an actor at the point: 26 bold in a 120 x 34
    // rectangle, 100 units a world unit.
    Engine::TextMesh* Label(float x, float y, const std::string& text = "Lv100") {
        auto* actor = Engine::GameObject::Create("Actor");
        actor->transform()->SetPosition({x, y, 0});
        auto* go = Engine::GameObject::Create("Level", actor->transform());
        auto* label = go->AddComponent<Engine::TextMesh>();
        label->SetText(text);
        label->SetFontSize(26);
        label->SetFontStyle(Engine::FontStyle::Bold);
        label->SetAlignment(Engine::TextAnchor::MiddleCenter);
        label->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
        label->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
        label->SetSize({120, 34});
        return label;
    }
    static std::vector<float> Heights(const std::vector<Engine::TextMesh*>& labels) {
        std::vector<float> out;
        for (const Engine::TextMesh* l : labels) out.push_back(l->transform()->position().y);
        return out;
    }
    // Every label is drawn, and no two drawn texts run into each other.
    static void ExpectReadable(const std::vector<Engine::TextMesh*>& labels) {
        std::vector<Engine::Rect> boxes;
        for (Engine::TextMesh* l : labels) {
            EXPECT_TRUE(l->enabled());
            Engine::Rect box;
            ASSERT_TRUE(l->GetTextWorldBounds(box));
            for (const Engine::Rect& other : boxes) EXPECT_FALSE(box.Overlaps(other));
            boxes.push_back(box);
        }
    }

    LevelLabelSpacing spacing;
};

TEST_F(LevelLabelSpacingTest, ALabelInTheWayOfOneBeforeItStepsDownUntilClear) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> at;
        std::vector<bool> moved;
    };
    // "Lv100" at 26 is about 0.7 world units wide and 0.35 high.
    const Case cases[] = {
        {"on the same spot", {{0, 0}, {0, 0}}, {false, true}},
        {"side by side, their texts running into each other", {{0, 0}, {0.3f, 0}}, {false, true}},
        {"a step apart", {{0, 0}, {1.0f, 0}}, {false, false}},
        {"one above the other", {{0, 0}, {0, 0.6f}}, {false, false}},
        {"three on one spot: the third steps past the second", {{0, 0}, {0, 0}, {0, 0}}, {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Engine::TextMesh*> labels;
        for (auto [x, y] : c.at) labels.push_back(Label(x, y));
        spacing.Space(labels);
        ExpectReadable(labels);
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i]->transform()->position().y < c.at[i].second - 0.01f, c.moved[i]) << i;
        for (Engine::TextMesh* l : labels) Engine::Object::Destroy(l->gameObject()->parent());
        Step();
    }
}

TEST_F(LevelLabelSpacingTest, AMovedLabelGoesBackWhenItsActorStepsApartAndAnUnshownOneTakesNoRoom) {
    Engine::TextMesh* first = Label(0, 0);
    Engine::TextMesh* second = Label(0.2f, 0);
    spacing.Space({first, second});
    EXPECT_LT(second->transform()->position().y, 0.0f);
    Engine::Transform* secondActor = second->transform()->parent();
    secondActor->SetPosition({2.0f, 0, 0});
    spacing.Space({first, second});
    EXPECT_FLOAT_EQ(second->transform()->position().y, 0.0f) << "back at its own place";
    // The first actor hidden (out of the camera's view, say): the second label shows over its place.
    secondActor->SetPosition({0.2f, 0, 0});
    first->gameObject()->SetActive(false);
    spacing.Space({first, second});
    EXPECT_FLOAT_EQ(second->transform()->position().y, 0.0f);
    // An empty label and a missing one take no room either.
    first->gameObject()->SetActive(true);
    first->SetText("");
    spacing.Space({nullptr, first, second});
    EXPECT_FLOAT_EQ(second->transform()->position().y, 0.0f);
    // Ten on one spot: each steps down past the others, all readable.
    std::vector<Engine::TextMesh*> crowd;
    for (int i = 0; i < 10; ++i) crowd.push_back(Label(5, 0));
    spacing.Space(crowd);
    ExpectReadable(crowd);
    const std::vector<float> h = Heights(crowd);
    EXPECT_TRUE(std::is_sorted(h.rbegin(), h.rend()));
}

}  // namespace
