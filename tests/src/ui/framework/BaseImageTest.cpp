/*
 * Checks an image that can draw an override sprite in place of its own: which sprite gives the
 * texture and layout size, when the mesh is rebuilt, and what quad comes out. The fixture makes
 * one image of 200 by 100 without a canvas. Asking for mesh() carries out a pending build, so the
 * tests call it before they compare build counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/framework/BaseImage.h"

namespace {

// Counts the mesh builds: a build happens only after the graphic was marked dirty.
class CountingImage : public BaseImage {
public:
    int builds = 0;

protected:
    // Counts first and then builds as the base does, so the quad test sees the real mesh.
    void OnPopulateMesh(Engine::UI::VertexHelper& vh) override {
        ++builds;
        BaseImage::OnPopulateMesh(vh);
    }
};

class BaseImageTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        atlas = Engine::SpriteAtlas::Load("Atlas/Common");
        ASSERT_NE(atlas, nullptr);
        panel = atlas->GetSprite("panel");
        circle = atlas->GetSprite("circle");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // sprites without a check.
        ASSERT_TRUE(panel && circle);
        Engine::GameObject* go = Engine::GameObject::Create("Image");
        go->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, 100});
        image = go->AddComponent<CountingImage>();
    }
    std::shared_ptr<Engine::SpriteAtlas> atlas;
    std::shared_ptr<Engine::Sprite> panel, circle;
    CountingImage* image = nullptr;
};

TEST_F(BaseImageTest, TheOverrideSpriteWinsAndLayoutFollowsIt) {
    // Without a canvas and a sprite: 100 / 100.
    EXPECT_FLOAT_EQ(image->pixelsPerUnit(), 1.0f);
    EXPECT_EQ(image->mainTexture(), nullptr);  // plain white
    EXPECT_EQ(image->preferredWidth(), 0.0f);

    image->sprite(panel);
    // With no override set, the getter falls back to the image's own sprite.
    EXPECT_EQ(image->overrideSprite(), panel);
    EXPECT_EQ(image->mainTexture(), panel->texture().get());
    EXPECT_FLOAT_EQ(image->preferredWidth(), panel->rect().width);
    EXPECT_FLOAT_EQ(image->preferredHeight(), panel->rect().height);

    image->overrideSprite(circle);
    // The override leaves the stored sprite alone; texture and preferred size follow the circle.
    EXPECT_EQ(image->sprite(), panel);
    EXPECT_EQ(image->overrideSprite(), circle);
    EXPECT_EQ(image->mainTexture(), circle->texture().get());
    EXPECT_FLOAT_EQ(image->preferredWidth(), circle->rect().width);
    EXPECT_EQ(image->minWidth(), 0.0f);
    EXPECT_EQ(image->flexibleHeight(), -1.0f);
}

TEST_F(BaseImageTest, OnlyAChangeMarksItDirty) {
    // Uses up the build due since creation, so the count read next is a true baseline.
    image->mesh();
    const int built = image->builds;
    image->overrideSprite(nullptr);  // none already
    image->sprite(nullptr);
    image->mesh();
    EXPECT_EQ(image->builds, built);
    image->overrideSprite(circle);
    image->mesh();
    EXPECT_EQ(image->builds, built + 1);
    image->overrideSprite(circle);  // the same again
    image->mesh();
    EXPECT_EQ(image->builds, built + 1);
}

TEST_F(BaseImageTest, OneQuadOverTheRectangle) {
    image->sprite(panel);
    const Engine::UI::UIMesh& mesh = image->mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Half of 200 by 100 on either side of the centre, clockwise from the bottom left. The texture
    // coordinates follow the same order from 0 to 1.
    const Engine::Vector2 corners[4] = {{-100, -50}, {-100, 50}, {100, 50}, {100, -50}};
    const Engine::Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(mesh.vertices[i].position.x, corners[i].x) << i;
        EXPECT_FLOAT_EQ(mesh.vertices[i].position.y, corners[i].y) << i;
        EXPECT_FLOAT_EQ(mesh.vertices[i].uv0.x, uvs[i].x) << i;
        EXPECT_FLOAT_EQ(mesh.vertices[i].uv0.y, uvs[i].y) << i;
    }
    // Two triangles share the diagonal between corners 0 and 2.
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_TRUE(image->IsRaycastLocationValid({0, 0}, nullptr));
}

}  // namespace
