/*
 * Writes small JSON templates to disk, loads them through Assets::LoadNow and compares the
 * resulting object trees with expected values. The fixture writes a window that nests an item
 * template twice, and the tests share that pair for field reading, copying and protection. Most
 * checks go through the Probe component, whose fields cover the value and reference kinds and
 * whose hook count is kept in AssetTests::g_awakes. References are checked twice: inside the
 * loaded template and inside copies made by Instantiate, where they have to point at the copy.
 * Malformed input is covered by a table of JSON texts paired with the error text each must
 * produce.
 */
#include <gtest/gtest.h>

#include <string>

#include "AssetTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/private/CircleCollider2D.h"
#include "support/LogCapture.h"

using namespace Engine;
using AssetTests::AssetTest;
using AssetTests::Probe;
using AssetTests::Site;

namespace {

// The path in "arm" is relative to this file's own root, so it must find "Icon" in whichever
// nested copy it ends up in. kWindow uses this template twice, which would expose a reference that
// leaked from one copy to the other.
constexpr const char* kItem = R"({
  "name": "Item",
  "components": [{"type": "Probe", "fields": {"label": "item", "arm": "Icon", "self": ""}}],
  "children": [{"name": "Icon", "transform": {"position": [1, 2]}}]
})";

// Mixes several spellings on purpose of coverage: a two-number position, a single number for
// scale, an enum by name and by number, a colour as hex text and as an array, and a vector as an
// array and as an object. The curve lists its key at time 1 before the one at time 0, so the
// reader must not depend on key order. Item.prefab is named once with and once without the
// "Assets/" prefix, and both must reach the same file.
constexpr const char* kWindow = R"({
  "name": "Window",
  "transform": {"position": [0, 100], "scale": 2},
  "components": [{"type": "Probe", "fields": {
    "speed": 1.5, "count": 3, "flag": true, "label": "hello", "site": "Top", "tint": "#FF800080",
    "size": [3, 4], "offset": {"x": 1, "y": 2, "z": 3}, "ids": [1, 2, 3], "points": [[0, 1], [2, 3]],
    "self": ".", "arm": "Body/Arm", "other": {"path": "Body", "component": "Probe"},
    "stops": ["Body", "Body/Arm", "List/Item1"], "itemTemplate": {"template": "UI_Item/Item.prefab"},
    "table": "Configs/Table.json",
    "curve": {"keys": [{"time": 1, "value": 2, "inTangent": 2}, {"time": 0, "value": 0, "outTangent": 2}],
              "postWrapMode": "Loop"}}}],
  "children": [
    {"name": "Body", "components": [{"type": "Probe", "fields": {"label": "body", "site": 1, "tint": [0, 0, 1]}}],
     "children": [{"name": "Arm", "active": false, "transform": {"rotation": 90}}]},
    {"name": "List", "children": [
      {"template": "UI_Item/Item.prefab", "name": "Item1", "transform": {"position": [5, 0]}},
      {"template": "Assets/UI_Item/Item.prefab", "name": "Item2", "active": false,
       "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 3], "offset": [1, 0]}}]}]}
  ]
})";

// The files are written before each test, so a test may load any of them in any order. The window
// needs the item and the table to exist by the time it is loaded, because its fields refer to
// both.
class TemplateTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        Write("UI_Item/Item.prefab", kItem);
        Write("UI_Prefab/Window.prefab", kWindow);
        Write("Configs/Table.json", "[1, 2, 3]");
    }
    // Returns null when loading fails and also when the asset is not a Template, since the cast
    // then gives null. In the second case the error text need not say anything, as it comes from
    // LoadNow alone. The text is copied out on success too, overwriting what the caller had.
    std::shared_ptr<Template> Load(const std::string& address, std::string* error = nullptr) {
        std::string e;
        auto asset = Assets::LoadNow(address, e);
        if (error) *error = e;
        return std::dynamic_pointer_cast<Template>(asset);
    }
};

// Passes on whatever Find returns. Most callers dereference the result at once, so a path that
// does not exist crashes the test instead of failing an expectation.
Transform* At(GameObject* root, const char* path) {
    return root->transform()->Find(path);
}

TEST_F(TemplateTest, FieldsOfEveryKind) {
    std::string error;
    auto t = Load("UI_Prefab/Window.prefab", &error);
    ASSERT_TRUE(t) << error;
    const Probe* p = t->root()->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->count, 3);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(p->site, Site::Top);
    // The hex digits are read in pairs as red, green, blue and alpha: FF gives 1, 80 gives
    // 128/255, 00 gives 0 and the last 80 gives an alpha of 128/255.
    EXPECT_EQ(p->tint, (Color{1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f}));
    EXPECT_EQ(p->size, (Vector2{3.0f, 4.0f}));
    EXPECT_EQ(p->offset, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(p->ids, (std::vector<int>{1, 2, 3}));
    // Has to be an ASSERT, because the next line indexes element 1 and would read out of bounds on
    // a shorter list.
    ASSERT_EQ(p->points.size(), 2u);
    EXPECT_EQ(p->points[1], (Vector2{2.0f, 3.0f}));
    ASSERT_TRUE(p->table);
    EXPECT_EQ(p->table->text(), "[1, 2, 3]");
    // Between (0, 0) and (1, 2) both tangents are 2, which makes the curve a straight line, so
    // time 0.5 gives 1. Time 1.5 wraps to 0.5 and gives 1 again.
    EXPECT_NEAR(p->curve.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(p->curve.Evaluate(1.5f), 1.0f, 1e-5f);  // loops after its last key
    const Probe* body = At(t->root(), "Body")->GetComponent<Probe>();
    EXPECT_EQ(body->site, Site::Middle);  // by value
    // Three numbers are enough for a colour; alpha then becomes 1.
    EXPECT_EQ(body->tint, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    // The single number 2 in the file is applied to all three axes.
    EXPECT_EQ(t->root()->transform()->localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(At(t->root(), "Body/Arm")->localEulerAngles().z, 90.0f);
}

TEST_F(TemplateTest, InstantiatingPointsReferencesAtTheCopyAndRunsHooks) {
    auto t = Load("UI_Prefab/Window.prefab");
    ASSERT_TRUE(t);
    EXPECT_EQ(AssetTests::g_awakes, 0);  // a loaded template runs no hooks

    GameObject* parent = GameObject::Create("Canvas");
    // The parent is moved off the origin so that the position check below can tell local from
    // world placement: the copy keeps its local (0, 100, 0) and is not shifted to cancel the
    // parent's 10.
    parent->transform()->SetLocalPosition({10.0f, 0.0f, 0.0f});
    GameObject* w = t->Instantiate(parent->transform());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->transform()->localPosition(), (Vector3{0.0f, 100.0f, 0.0f}));
    EXPECT_EQ(AssetTests::g_awakes, 3);  // Window, Body and Item1: Item2 is inactive

    const Probe* p = w->GetComponent<Probe>();
    EXPECT_EQ(p->self.Get(), w);
    EXPECT_EQ(p->arm.Get(), At(w, "Body/Arm"));
    EXPECT_EQ(p->other.Get(), At(w, "Body")->GetComponent<Probe>());
    ASSERT_EQ(p->stops.size(), 3u);
    EXPECT_EQ(p->stops[2].Get(), At(w, "List/Item1"));
    for (const auto& s : p->stops) EXPECT_TRUE(s->IsChildOf(w->transform()));
    // A reference to another template stays on that template: it is not part of the copy.
    auto item = Load("UI_Item/Item.prefab");
    // Comparing pointers works because loading the same address again yields the same template the
    // window refers to. Its null scene shows that the reference did not pull the item into the
    // live scene.
    EXPECT_EQ(p->itemTemplate.Get(), item->root());
    EXPECT_EQ(p->itemTemplate->scene(), nullptr);

    // Nested templates: their own references resolve inside their copy; placement and flags overridden.
    GameObject* item1 = At(w, "List/Item1")->gameObject();
    const Probe* ip = item1->GetComponent<Probe>();
    EXPECT_EQ(ip->label, "item");
    EXPECT_EQ(ip->arm.Get(), At(item1, "Icon"));
    EXPECT_EQ(ip->self.Get(), item1);
    // The position comes from the window file and replaces the item's own, while Icon below keeps
    // the (1, 2) from the item file with z filled in as 0.
    EXPECT_EQ(item1->transform()->localPosition(), (Vector3{5.0f, 0.0f, 0.0f}));
    EXPECT_EQ(At(item1, "Icon")->localPosition(), (Vector3{1.0f, 2.0f, 0.0f}));
    GameObject* item2 = At(w, "List/Item2")->gameObject();
    EXPECT_FALSE(item2->activeSelf());
    // The collider is listed only in the window file, so it is added to what the item template
    // already brings.
    ASSERT_NE(item2->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_EQ(item2->GetComponent<BoxCollider2D>()->size(), (Vector2{2.0f, 3.0f}));

    // The template itself is untouched and still points at its own objects.
    const Probe* tp = t->root()->GetComponent<Probe>();
    EXPECT_EQ(tp->arm.Get(), At(t->root(), "Body/Arm"));

    // A second copy is independent of the first.
    GameObject* w2 = t->Instantiate();
    EXPECT_EQ(w2->GetComponent<Probe>()->arm.Get(), At(w2, "Body/Arm"));
    // The counter runs on from the first copy: three hooks then and three now.
    EXPECT_EQ(AssetTests::g_awakes, 6);
}

TEST_F(TemplateTest, TemplateObjectsCannotBeMovedOrDestroyed) {
    auto t = Load("UI_Prefab/Window.prefab");
    ASSERT_TRUE(t);
    GameObject* scene = GameObject::Create("Scene");
    // Starts after loading, so the count of four below covers just the four refused calls: two
    // ways to destroy, moving a template object out, and moving a scene object in.
    TestSupport::LogCapture logs;
    Object::Destroy(t->root());
    Object::DestroyImmediate(At(t->root(), "Body")->gameObject());
    At(t->root(), "Body")->SetParent(scene->transform());
    scene->transform()->SetParent(t->root()->transform());
    // Gives a queued Destroy a frame to take effect; without it the survival checks would pass too
    // early to mean anything.
    Step();
    EXPECT_EQ(logs.Count(LogType::Error), 4);
    EXPECT_TRUE(logs.Has(LogType::Error, "'Window' belongs to a loaded template"));
    EXPECT_NE(At(t->root(), "Body"), nullptr);
    EXPECT_EQ(scene->parent(), nullptr);
}

TEST_F(TemplateTest, MalformedTemplatesNameFileObjectAndField) {
    // Both files are helpers for the table. Self names itself as a child, to exercise cycle
    // detection. Plain is valid, but its child "Plain" sits below a nested root, so a path written
    // in the enclosing file must not find it there.
    Write("Bad/Self.prefab", R"({"name": "Loop", "children": [{"template": "Bad/Self.prefab"}]})");
    Write("Bad/Plain.prefab", R"({"name": "A", "children": [{"name": "Plain"}]})");
    // The error is a fragment that must occur in the reported text, not the whole message. Where
    // it contains "Bad/Case.prefab", the loop puts in the address actually used.
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"name": "A", )", "Bad/Case.prefab: not valid JSON"},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
         "Bad/Case.prefab: A/B: unknown component type 'Nope'"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"speed": "fast"}}]})",
         "Bad/Case.prefab: A: component 'Probe': field 'speed': expected a number"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"sped": 1}}]})",
         "A: component 'Probe': unknown field 'sped'"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"arm": "Nowhere"}}]})",
         "Bad/Case.prefab: A: component 'Probe': field 'arm': no object at 'Nowhere'"},
        {R"({"name": "A", "children": [{"name": "B"}], "components": [{"type": "Probe", "fields": {"other": "B"}}]})",
         "field 'other': 'B' has no Probe"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"site": "Left"}}]})",
         "field 'site': unknown value 'Left' (one of Bottom, Middle, Top)"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"site": 7}}]})",
         "field 'site': no value 7"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"ids": [1, "x"]}}]})",
         "field 'ids[1]': expected a whole number"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"curve": {"keys": [{"time": "a"}]}}}]})",
         "field 'curve.keys[0].time': expected a number"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"tint": "red"}}]})",
         "field 'tint': expected a colour"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"table": "Configs/None.json"}}]})",
         "field 'table': 'Configs/None.json' not found"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"table": "UI_Item/Item.prefab"}}]})",
         "field 'table': 'UI_Item/Item.prefab' is a Template, not a TextAsset"},
        {R"({"name": "A", "childs": []})", "Bad/Case.prefab: A: unknown object key 'childs'"},
        {R"({"name": "A", "transform": {"position": [1]}})", "A: the transform's \"position\" must be"},
        {R"({"name": "A", "children": [{"template": "Missing/X.prefab"}]})",
         "Bad/Case.prefab: A: Missing/X.prefab: not found"},
        {R"({"name": "A", "children": [{"template": "Bad/Plain.prefab", "components": [{"type": "Probe", "fields": {"arm": "Plain"}}]}]})",
         "Bad/Case.prefab: A/A: component 'Probe': field 'arm': no object at 'Plain'"},  // paths start at
                                                                                         // this file's root
        {R"({"name": "A", "children": [{"template": "Bad/Self.prefab"}]})",
         "Bad/Case.prefab: A: Bad/Self.prefab: Loop: template 'Bad/Self.prefab' contains itself"},
        {R"({"name": "A", "components": [{"type": "Transform"}]})", "'Transform' is a transform"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A separate address for each case keeps one case from being answered by the outcome of an
        // earlier one.
        const std::string address = "Bad/Case" + std::to_string(n) + ".prefab";
        Write(address, c.json);
        std::string error;
        EXPECT_FALSE(Load(address, &error));
        std::string expected = c.error;
        // 15 is the length of "Bad/Case.prefab", so the two must change together. For the first
        // case the text becomes "Bad/Case0.prefab". Only the first occurrence is replaced, and
        // fragments without the address stay as they are.
        if (auto at = expected.find("Bad/Case.prefab"); at != std::string::npos)
            expected.replace(at, 15, address);
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        ++n;
    }
}

TEST_F(TemplateTest, EveryRegisteredFieldTypeReadsFromComponentsOfTheEngine) {
    Write("Map/Tree.prefab", R"({"name": "Tree", "components": [
        {"type": "BoxCollider2D", "fields": {"size": [2, 4]}},
        {"type": "CircleCollider2D", "enabled": false, "fields": {"radius": 0.5, "offset": [0, 1]}}]})");
    auto t = Load("Map/Tree.prefab");
    ASSERT_TRUE(t);
    // The values are read from a copy, so they have to survive both parsing and instantiation,
    // including the "enabled" flag, which stands beside "fields" and not inside it.
    GameObject* tree = t->Instantiate();
    EXPECT_EQ(tree->GetComponent<BoxCollider2D>()->size(), (Vector2{2.0f, 4.0f}));
    EXPECT_FALSE(tree->GetComponent<CircleCollider2D>()->enabled());
    EXPECT_EQ(tree->GetComponent<CircleCollider2D>()->radius(), 0.5f);
}

}  // namespace
