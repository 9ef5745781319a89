#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "scene/LevelLabelSpacing.h"
#include "support/EngineTest.h"

using namespace Brenlow::Game;

namespace {

class LevelLabelSpacingTest : public TestSupport::EngineTest {
protected:
    // A label as the actors' templates make it: 26 bold in a 120 x 34 rectangle, 100 units a world unit.
    Engine::TextMesh* Label(float x, float y, const std::string& text = "Lv100") {
        auto* go = Engine::GameObject::Create("Level");
        go->transform()->SetPosition({x, y, 0});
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
    static std::vector<bool> Shown(const std::vector<Engine::TextMesh*>& labels) {
        std::vector<bool> out;
        for (const Engine::TextMesh* l : labels) out.push_back(l->enabled());
        return out;
    }
};

TEST_F(LevelLabelSpacingTest, ALabelIsDrawnOnlyClearOfTheLabelsBeforeIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> at;
        std::vector<bool> shown;
    };
    // "Lv100" at 26 is about 0.7 world units wide and 0.35 high.
    const Case cases[] = {
        {"on the same spot", {{0, 0}, {0, 0}}, {true, false}},
        {"side by side, their texts running into each other", {{0, 0}, {0.3f, 0}}, {true, false}},
        {"a step apart", {{0, 0}, {1.0f, 0}}, {true, true}},
        {"one above the other", {{0, 0}, {0, 0.6f}}, {true, true}},
        {"three in a row: the crowded middle one hidden does not hide the third",
         {{0, 0}, {0.4f, 0}, {0.8f, 0}},
         {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Engine::TextMesh*> labels;
        for (auto [x, y] : c.at) labels.push_back(Label(x, y));
        LevelLabelSpacing::Space(labels);
        EXPECT_EQ(Shown(labels), c.shown);
        for (Engine::TextMesh* l : labels) Engine::Object::Destroy(l->gameObject());
        Step();
    }
}

TEST_F(LevelLabelSpacingTest, ACrowdedLabelComesBackWhenItsActorStepsApartAndAnUnshownOneTakesNoRoom) {
    Engine::TextMesh* first = Label(0, 0);
    Engine::TextMesh* second = Label(0.2f, 0);
    LevelLabelSpacing::Space({first, second});
    EXPECT_FALSE(second->enabled());
    second->transform()->SetPosition({2.0f, 0, 0});
    LevelLabelSpacing::Space({first, second});
    EXPECT_TRUE(second->enabled());
    // The first actor hidden (out of the camera's view, say): the second label shows over its place.
    second->transform()->SetPosition({0.2f, 0, 0});
    first->gameObject()->SetActive(false);
    LevelLabelSpacing::Space({first, second});
    EXPECT_TRUE(second->enabled());
    // An empty label and a missing one take no room either.
    first->gameObject()->SetActive(true);
    first->SetText("");
    LevelLabelSpacing::Space({nullptr, first, second});
    EXPECT_TRUE(second->enabled());
}

}  // namespace
