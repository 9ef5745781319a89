/*
 * Checks how templates set up rendering components and the walkable grid. The first test
 * instantiates a map and compares the camera, sprite, label, sorting group and grid with the JSON
 * values. The second feeds in templates with one bad field each and expects the load to fail with
 * a message that points to the cause. Both go through the fixture's Load, which writes the text to
 * a file and loads it at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "AssetTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/path/NavigationGrid.h"
#include "engine/path/PathService.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "support/LogCapture.h"

using namespace Engine;
using AssetTests::AssetTest;

namespace {

// The values differ from one another, for example sorting orders 4, 9 and 7, so that a value
// ending up on the wrong component is noticed.
constexpr const char* kMap = R"({
  "name": "Map",
  "components": [
    {"type": "NavigationGrid", "fields": {"width": 6, "height": 4, "cellSize": 0.5, "origin": [-1, -1],
                                          "blocked": [[2, 0, 2, 2]]}},
    {"type": "SortingGroup", "fields": {"sortingOrder": 7}}],
  "children": [
    {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {
       "orthographicSize": 5.4, "backgroundColor": "#336699", "clearFlags": "SolidColor", "depth": 1}}]},
    {"name": "Bar", "components": [{"type": "SpriteRenderer", "fields": {
       "sprite": "Atlas/Common:bar_fill", "color": [1, 0.5, 0], "drawMode": "Sliced", "size": [3, 0.5],
       "sortingOrder": 4, "flipX": true, "material": {"_FillAmount": 0.25}}}]},
    {"name": "Label", "components": [{"type": "TextMesh", "fields": {
       "text": "Full!", "fontSize": 40, "fontStyle": "Bold", "alignment": "MiddleCenter",
       "color": "#FFFFFF", "size": [300, 60], "pixelsPerUnit": 100, "sortingOrder": 9}}]}
  ]
})";

class RenderTemplateTest : public AssetTest {
protected:
    // Each call overwrites the same file, so only the latest text is on disk. The result is null
    // when loading fails, and error then says why.
    std::shared_ptr<Template> Load(const std::string& text, std::string& error) {
        Write("Prefabs/Map/test.prefab", text);
        return std::dynamic_pointer_cast<Template>(Assets::LoadNow("Prefabs/Map/test.prefab", error));
    }
};

TEST_F(RenderTemplateTest, MapTemplateCarriesCameraSpritesLabelsAndItsWalkableGrid) {
    std::string error;
    auto t = Load(kMap, error);
    ASSERT_TRUE(t) << error;
    GameObject* map = t->Instantiate();

    auto* cam = map->transform()->Find("Camera")->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 5.4f);
    EXPECT_EQ(cam->depth(), 1.0f);
    // The template gives the object the tag "MainCamera", and Camera::main must find it through
    // the new instance.
    EXPECT_EQ(Camera::main(), cam);

    auto* bar = map->transform()->Find("Bar")->GetComponent<SpriteRenderer>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->sprite());
    EXPECT_EQ(bar->drawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(bar->size(), (Vector2{3.0f, 0.5f}));
    EXPECT_EQ(bar->sortingOrder(), 4);
    EXPECT_TRUE(bar->flipX());
    EXPECT_FLOAT_EQ(bar->sharedMaterial()->GetFloat(Material::FillAmountProperty), 0.25f);
    // The template's material is not the default one: a fill change elsewhere leaves others alone.
    EXPECT_NE(bar->sharedMaterial(), Material::Default());
    // material() must give this renderer a material of its own. The fill is raised to 1 here, yet
    // an instance made afterwards still has the template's 0.25, so the shared material was not
    // changed.
    bar->material()->SetFloat(Material::FillAmountProperty, 1.0f);
    GameObject* second = t->Instantiate();
    EXPECT_FLOAT_EQ(
        second->transform()->Find("Bar")->GetComponent<SpriteRenderer>()->sharedMaterial()->GetFloat(
            Material::FillAmountProperty),
        0.25f);

    auto* label = map->transform()->Find("Label")->GetComponent<TextMesh>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Full!");
    EXPECT_EQ(label->fontStyle(), FontStyle::Bold);
    EXPECT_EQ(label->size(), (Vector2{300.0f, 60.0f}));
    EXPECT_EQ(label->sortingOrder(), 9);
    EXPECT_EQ(map->GetComponent<SortingGroup>()->sortingOrder(), 7);

    // The grid is read from the path service and not from the component, which shows that
    // instantiating the map is enough to put its grid to use. One blocked cell and two free ones,
    // above it and to its left, are sampled.
    const NavGrid& grid = PathService::Get().grid();
    EXPECT_EQ(grid.width(), 6);
    EXPECT_EQ(grid.height(), 4);
    EXPECT_FLOAT_EQ(grid.cellSize(), 0.5f);
    EXPECT_FALSE(grid.IsWalkable(2, 1));
    EXPECT_TRUE(grid.IsWalkable(2, 3));
    EXPECT_TRUE(grid.IsWalkable(1, 1));
}

// Each fragment is the part of the message that leads to the mistake: a sprite name, the expected
// form, a material property, an enum value or the field itself.
TEST_F(RenderTemplateTest, BadRenderFieldsNameTheField) {
    struct Case {
        const char* fields;
        const char* says;
    };
    const Case cases[] = {
        {R"({"type": "SpriteRenderer", "fields": {"sprite": "Atlas/Common:nothing"}})", "nothing"},
        {R"({"type": "SpriteRenderer", "fields": {"sprite": "no colon"}})", "atlas path:sprite name"},
        {R"({"type": "SpriteRenderer", "fields": {"material": {"_Frac": "half"}}})", "_Frac"},
        {R"({"type": "Camera", "fields": {"clearFlags": "Skybox"}})", "Skybox"},
        {R"({"type": "TextMesh", "fields": {"alignment": "Middle"}})", "alignment"},
    };
    for (const Case& c : cases) {
        std::string error;
        TestSupport::LogCapture log;
        // Wraps the component in a minimal object, so the component's bad field is the only reason
        // for the load to fail.
        auto t = Load(std::string(R"({"name": "Bad", "components": [)") + c.fields + "]}", error);
        EXPECT_FALSE(t) << c.fields;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
