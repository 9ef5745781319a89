/*
 * Builds a fixed demonstration scene and returns handles to the parts of it worth checking. Build
 * defines the sorting layers first, since the objects made after them are assigned to those layers
 * by id. It then places the camera, ground, forest and yard, a row of flat-coloured probes, and a
 * panel of labels in several scripts. The small helpers above it look up sprites and create one
 * object per call, leaving layer and order to the caller.
 */
#include "engine/samples/RenderShowcase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"

namespace Engine {

namespace {

// Sprites by atlas and name. A sprite does not keep its atlas loaded, so the finder holds each atlas it
// opened: every one is read once for the whole scene.
class SpriteFinder {
public:
    // An atlas is held once however often it is asked for. If the atlas or the sprite is missing,
    // the error is logged and null returned, and Put still creates the object with that null
    // sprite.
    std::shared_ptr<Sprite> operator()(const char* atlas, const char* name) {
        auto a = SpriteAtlas::Load(atlas);
        if (a && std::find(held_.begin(), held_.end(), a) == held_.end()) held_.push_back(a);
        auto s = a ? a->GetSprite(name) : nullptr;
        if (!s) Log::Error(std::string("Showcase: no sprite ") + name + " in " + atlas);
        return s;
    }

private:
    std::vector<std::shared_ptr<SpriteAtlas>> held_;
};

// The position is local to the parent when one is given. The returned renderer lets the caller
// chain the layer, order or colour.
SpriteRenderer* Put(const std::shared_ptr<Sprite>& sprite, Vector3 at, float scale = 1.0f,
                    Transform* parent = nullptr, const char* name = "sprite") {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    return r;
}

TextMesh* Label(const char* text, Vector3 at, float width, int layer, const char* language = "") {
    GameObject* go = GameObject::Create("label");
    go->transform()->SetLocalPosition(at);
    auto* t = go->AddComponent<TextMesh>();
    t->SetText(text);
    t->SetFontSize(34);
    t->SetSize({width, 0});
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetColor(Color::FromRGB(0x23323F));
    t->SetLanguage(language);
    t->SetSortingLayerID(layer);
    return t;
}

}  // namespace

RenderShowcase RenderShowcase::Build() {
    RenderShowcase s;
    SpriteFinder Find;
    const int ground = SortingLayer::Define("Ground");
    const int world = SortingLayer::Define("World");
    const int ui = SortingLayer::Define("UI");
    // Objects are sorted along y, so those level in layer and order overlap by height on the
    // screen.
    RenderSystem::Get().SetTransparencySortAxis({0.0f, 1.0f, 0.0f});

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    s.camera = cam->AddComponent<Camera>();
    s.camera->SetOrthographicSize(8.0f);
    s.camera->SetBackgroundColor(Color::FromRGB(0x2B3A46));
    // The same x and y as the grass and the coin sprite in s.centre, which therefore sit in the
    // middle of the view.
    cam->transform()->SetPosition({0.4f, -0.5f, -10.0f});

    auto white = Find("Atlas/Common", "white");
    SpriteRenderer* grass = Put(white, {0.4f, -0.5f, 0}, 260.0f, nullptr, "grass");
    grass->SetColor(Color::FromRGB(0x8CC265));
    grass->SetSortingLayerID(ground);
    SpriteRenderer* road = Put(white, {0.4f, 1.6f, 0}, 1.0f, nullptr, "road");
    road->transform()->SetLocalScale({140.0f, 14.0f, 1.0f});
    road->SetColor(Color::FromRGB(0xC9B48A));
    road->SetSortingLayerID(ground);
    // Road and grass share a layer, so the order keeps the road on top.
    road->SetSortingOrder(1);

    // The forest: overlapping trees, lower ones in front.
    const char* trees[] = {"tree_201001", "tree_201002", "tree_201003", "tree_201004", "tree_201005"};
    // The second row stands 0.9 lower and 0.8 to the right, half the 1.6 spacing, so its trees
    // cover the gaps. Its pictures start two further on, at index 2, and wrap round: for i = 3 the
    // index is (3 + 2) % 5 = 0.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            Put(Find("Atlas/TreeType", trees[(i + row * 2) % 5]),
                {-3.4f + 1.6f * static_cast<float>(i) + 0.8f * static_cast<float>(row),
                 5.5f - 0.9f * static_cast<float>(row), 0},
                1.2f)
                ->SetSortingLayerID(world);
    Put(Find("Atlas/Common", "stump"), {3.6f, 3.7f, 0})->SetSortingLayerID(world);
    Put(Find("Atlas/Common", "sapling"), {-3.6f, 3.8f, 0})->SetSortingLayerID(world);

    // The yard: a machine, a log pile, a truck facing left, a worker made of parts.
    Put(Find("Atlas/Peeling", "bu_bpj_lv2_ui"), {-2.4f, 2.6f, 0}, 1.3f)->SetSortingLayerID(world);
    Put(Find("Atlas/Common", "log_pile"), {0.4f, 2.8f, 0})->SetSortingLayerID(world);
    Put(Find("Atlas/Machines", "machine_300002_lv3"), {2.8f, 2.6f, 0}, 1.3f)->SetSortingLayerID(world);
    SpriteRenderer* truck = Put(Find("Atlas/Porter", "porter_LogTruck"), {1.9f, 1.3f, 0}, 1.2f);
    truck->SetFlipX(true);
    truck->SetSortingLayerID(world);
    GameObject* worker = GameObject::Create("worker");
    worker->transform()->SetLocalPosition({-1.0f, 1.5f, 0});
    // The group carries the world layer for the whole worker; the parts set only their order among
    // themselves, with the load over the body.
    auto* group = worker->AddComponent<SortingGroup>();
    group->SetSortingLayerID(world);
    SpriteRenderer* body =
        Put(Find("Atlas/Porter", "porter_Stevedore"), {0, 0.35f, 0}, 1.0f, worker->transform(), "body");
    SpriteRenderer* load =
        Put(Find("Atlas/Props", "ic_log"), {0.25f, 0.1f, 0}, 1.0f, worker->transform(), "load");
    body->SetSortingOrder(0);
    load->SetSortingOrder(1);

    // Probes: sorting, mirroring and alpha on flat colours.
    s.under = Put(white, {-3.0f, -0.4f, 0}, 10.0f);
    s.under->SetColor(Color(0, 0, 1, 1));
    s.under->SetSortingLayerID(world);
    s.over = Put(white, {-2.6f, -0.4f, 0}, 10.0f);
    s.over->SetColor(Color(1, 0, 0, 1));
    s.over->SetSortingLayerID(world);
    s.over->SetSortingOrder(5);
    s.flipped = Put(Find("Atlas/Common", "halves"), {-0.6f, -0.4f, 0}, 8.0f);
    s.flipped->SetFlipX(true);
    s.flipped->SetSortingLayerID(world);
    SpriteRenderer* black = Put(white, {2.0f, -0.4f, 0}, 12.0f);
    black->SetColor(Color::Black());
    black->SetSortingLayerID(world);
    // Half-transparent white centred on a larger black square: the middle should come out as 0.5 *
    // 1 + 0.5 * 0, a mid grey, with black left around it.
    s.faded = Put(white, {2.0f, -0.4f, 0}, 8.0f);
    s.faded->SetColor(Color(1, 1, 1, 0.5f));
    s.faded->SetSortingLayerID(world);
    s.faded->SetSortingOrder(1);
    s.centre = Put(Find("Atlas/Props", "ic_coins_s"), {0.4f, -0.5f, 0}, 0.5f);
    s.centre->SetSortingLayerID(ui);
    s.centre->SetSortingOrder(10);

    // The label panel.
    SpriteRenderer* panel = Put(Find("Atlas/Common", "panel"), {0.4f, -4.7f, 0});
    panel->SetDrawMode(SpriteDrawMode::Sliced);
    panel->SetSize({8.4f, 6.6f});
    panel->SetColor(Color(1, 1, 1, 0.92f));
    panel->SetSortingLayerID(ui);
    // Below the labels, which share the UI layer and set no order of their own.
    panel->SetSortingOrder(-1);
    const float x = 0.4f;
    // Lines are 0.75 apart, but 1.05 above and below the Thai one, which is long and has a
    // narrower width. Thai writes words without spaces between them, so breaking it cannot rely on
    // spaces alone.
    s.labels.push_back(Label("Sawmill · Çağrı, Ñandú, Łódź", {x, -2.0f, 0}, 780, ui));
    s.labels.push_back(Label("Лесопилка: доски и брусья", {x, -2.75f, 0}, 780, ui));
    s.labels.push_back(Label("الربح × 25 ، السعة + 10", {x, -3.5f, 0}, 780, ui, "ar"));
    s.labels.push_back(Label("लकड़ी का कारखाना", {x, -4.25f, 0}, 780, ui, "hi"));
    s.labels.push_back(Label("หัวหน้าตอนคุณออฟไลน์ผมช่วยคุณทำงานโรงงานได้ 10 ชั่วโมง", {x, -5.3f, 0}, 760, ui, "th"));
    s.labels.push_back(Label("伐木场：木板和木条。日本語も、한국어도", {x, -6.35f, 0}, 780, ui, "zh"));
    // Two neighbouring digits with a colour each inside right-to-left text: the number still reads
    // 25 from left to right, so the green 2 belongs left of the blue 5. It is kept apart from the
    // other labels so it can be found directly.
    s.arabicDigits =
        Label("<color=#E02020>تأكيد</color> على إنفاق <color=#10A010>2</color><color=#2040E0>5</color> ماسة",
              {x, -7.25f, 0}, 780, ui, "ar");
    // The finder goes out of scope here and lets go of the atlases it held.
    return s;
}

}  // namespace Engine
