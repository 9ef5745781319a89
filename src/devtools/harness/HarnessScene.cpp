/*
 * Builds the harness's screen in code: one canvas root holding a Test component, with a horizontal
 * band for each group of panels. Build makes the inactive root, then lets each Build function fill
 * its band and register its panels with Test through AddPanel. The root is activated at the end.
 * Positions are computed from the band sizes, with x growing to the right and y going negative
 * downwards from a band's top.
 */
#include "devtools/harness/HarnessScene.h"

#include "devtools/harness/HarnessLayout.h"
#include "devtools/harness/HarnessWidgets.h"
#include "devtools/harness/Test.h"
#include "devtools/harness/Test_Btn.h"
#include "devtools/harness/Test_Bubble.h"
#include "devtools/harness/Test_Caves.h"
#include "devtools/harness/Test_Cuttings.h"
#include "devtools/harness/Test_Forest.h"
#include "devtools/harness/Test_Harvest.h"
#include "devtools/harness/Test_Machines.h"
#include "devtools/harness/Test_Managers.h"
#include "devtools/harness/Test_OrderList.h"
#include "devtools/harness/Test_Peeling.h"
#include "devtools/harness/Test_Planter.h"
#include "devtools/harness/Test_Porters.h"
#include "devtools/harness/Test_Reception.h"
#include "devtools/harness/Test_Storages.h"
#include "devtools/harness/Test_Train.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Brenlow::UI {

namespace W = HarnessWidgets;
using Engine::Vector2;
using Engine::UI::RectTransform;

namespace {

// The gap between neighbouring panels and, in most bands, at the outer edges too.
constexpr float Margin = 12.0f;

// A panel's frame in a band: `index` of `count` equal columns.
RectTransform* Frame(RectTransform* band, const std::string& name, int index, int count, float height) {
    // There is one more gap than there are columns, since both edges have one. A band 1048 wide
    // with 4 columns gives (1048 - 60) / 4 = 247, and column 1 starts at 12 + 259 = 271.
    const float width =
        (band->sizeDelta().x - Margin * static_cast<float>(count + 1)) / static_cast<float>(count);
    RectTransform* rt =
        W::Node(name, band, {0.0f, 1.0f}, {Margin + static_cast<float>(index) * (width + Margin), 0.0f},
                {width, height});
    W::Fill(rt, W::Paper);
    return rt;
}

void BuildDevButtons(Test& root, RectTransform* band) {
    struct Spec {
        const char* name;
        const char* label;
        // A pointer to the Test member that receives the created button, so one loop can fill five
        // different fields. A new button needs only a row in the table and a field in Test.
        Engine::Ref<Engine::UI::Button> Test::*field;
    };
    static constexpr Spec buttons[] = {
        {"ShowBannerBtn", "横幅", &Test::ShowBannerBtn},
        {"GetRevenuePerMinuteBtn", "每分钟收益", &Test::GetRevenuePerMinuteBtn},
        {"AddPlank", "木板 +20", &Test::AddPlank},
        {"AddStrip", "木条 +20", &Test::AddStrip},
        {"AddLevel", "等级 +1", &Test::AddLevel},
    };
    constexpr int count = static_cast<int>(std::size(buttons));
    const float bandWidth = band->sizeDelta().x;
    // Here the gaps lie only between the buttons, so there is one fewer than there are buttons and
    // the row reaches both edges of the band.
    const float width = (bandWidth - Margin * (count - 1)) / count;
    for (int i = 0; i < count; ++i) {
        // Counted from the middle of the band to the middle of the button. In a band 1048 wide,
        // five buttons are 200 wide and stand at -424, -212, 0, 212 and 424.
        const float x = -bandWidth / 2 + width / 2 + static_cast<float>(i) * (width + Margin);
        root.*(buttons[i].field) =
            W::Button(band, buttons[i].name, buttons[i].label, 28, {x, 0.0f}, {width, band->sizeDelta().y},
                      Engine::Color(0.98f, 0.78f, 0.35f, 1.0f));
    }
}

void BuildForests(Test& root, RectTransform* band) {
    const char* forests[] = {HarnessLayout::Forest1, HarnessLayout::Forest2, HarnessLayout::Forest3};
    for (int i = 0; i < 3; ++i) {
        RectTransform* frame = Frame(band, std::string("Forest_") + forests[i], i, 3, band->sizeDelta().y);
        auto* panel = frame->gameObject()->AddComponent<Test_Forest>();
        panel->startAreaID = forests[i];
        panel->selfBtn = W::Button(frame, "Btn", std::string("森林 ") + forests[i], 26, {0.0f, -6.0f},
                                   {frame->sizeDelta().x - 12.0f, 44.0f}, TestColors::White);
        // Sized for five columns and two rows of cells: 5 * 60 + 4 * 6 = 324 wide and 2 * 72 + 6 =
        // 150 high. The cell size, gap and column count passed to Grid below must change together
        // with it.
        RectTransform* cells =
            W::Node("Trees", frame, {0.5f, 1.0f}, {0.0f, -58.0f}, {5 * 60.0f + 4 * 6.0f, 150.0f});
        W::Grid(cells, {60.0f, 72.0f}, {6.0f, 6.0f}, 5);
        panel->cellRoot = cells;
        // One cell for each of the ten trees that HarnessLayout gives a forest.
        for (int t = 0; t < 10; ++t) panel->treeList.emplace_back(Test_Tree::Create(cells));
        root.AddPanel(panel);
    }
}

// A panel of one area with its button (its image the state colour), a title and the area id: the huts
// and the peeling machines.
template <class Panel>
void BuildAreaPanel(Test& root, RectTransform* band, const std::string& name, int index, int count,
                    const char* areaID = "") {
    RectTransform* frame = Frame(band, name, index, count, band->sizeDelta().y);
    // Panel can be any component that has the startAreaID, btn, title and ID fields filled here
    // and that AddPanel accepts.
    auto* panel = frame->gameObject()->AddComponent<Panel>();
    panel->startAreaID = areaID;
    const float width = frame->sizeDelta().x - 12.0f;
    // The button covers nearly the whole frame, leaving 6 units at each side, and the title and id
    // labels are laid over it. Its own label stays empty for that reason.
    panel->btn = W::Button(frame, "Btn", "", 26, {0.0f, -6.0f}, {width, band->sizeDelta().y - 12.0f},
                           TestColors::White);
    panel->title = W::Label(frame, "Title", 28, {0.0f, -14.0f}, {width, 44.0f}, W::DarkInk);
    panel->ID = W::Label(frame, "ID", 18, {0.0f, -66.0f}, {width, 36.0f}, W::DarkInk);
    root.AddPanel(panel);
}

void BuildCuttings(Test& root, RectTransform* band) {
    // The group sits on the band itself and has no frame of its own, so its items are direct
    // children of the band.
    auto* group = band->gameObject()->AddComponent<Test_Cuttings>();
    constexpr int count = 4;
    const float width = (band->sizeDelta().x - Margin * (count + 1)) / count;
    // The group is given the parent and width used for these first items, so that an item it adds
    // later can match them.
    group->itemRoot = band;
    group->itemWidth = width;
    for (int i = 0; i < count; ++i) {
        Test_Cutting* item = Test_Cutting::Create(band, width);
        static_cast<RectTransform*>(item->transform())
            ->SetAnchoredPosition({Margin + static_cast<float>(i) * (width + Margin), 0.0f});
        group->items.emplace_back(item);
    }
    root.AddPanel(group);
}

void BuildMachines(Test& root, RectTransform* band) {
    auto* group = band->gameObject()->AddComponent<Test_Machines>();
    // The number of slots comes from the list in Test, which must be filled by the time this runs.
    // An empty list gives a group without slots.
    const int count = static_cast<int>(root.machineAreaIDs.size());
    const float width =
        (band->sizeDelta().x - Margin * static_cast<float>(count + 1)) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        Test_Machine* slot = Test_Machine::Create(band, {width, band->sizeDelta().y});
        static_cast<RectTransform*>(slot->transform())
            ->SetAnchoredPosition({Margin + static_cast<float>(i) * (width + Margin), 0.0f});
        group->machines.emplace_back(slot);
    }
    root.AddPanel(group);
}

// The porter areas in a row, the storages in rows of six below them.
void BuildLogistics(Test& root, RectTransform* band) {
    auto* porters = Test_Porters::Create(band, static_cast<int>(HarnessLayout::Porters.size()));
    static_cast<RectTransform*>(porters->transform())->SetAnchoredPosition({0.0f, 0.0f});
    root.AddPanel(porters);
    int count = 0;
    // Counts the storages in the layout, each comparison adding 0 or 1, so the grid follows when
    // HarnessLayout changes. The loop binds directly to a member of the temporary layout, which
    // keeps that layout alive until the loop ends.
    for (const AreaInfo& area : HarnessLayout::Build().areaInfos) count += area.type == AreaType::Storage;
    auto* storages = Test_Storages::Create(band, count);
    // Starts 8 units below the porter row, whose height is fixed by Test_Porter.
    static_cast<RectTransform*>(storages->transform())
        ->SetAnchoredPosition({0.0f, -(Test_Porter::Height + 8.0f)});
    root.AddPanel(storages);
}

// The reception, the hired managers and the window closer above the waiting orders.
void BuildService(Test& root, RectTransform* band) {
    auto* reception = Test_Reception::Create(band);
    static_cast<RectTransform*>(reception->transform())->SetAnchoredPosition({Margin, 0.0f});
    root.AddPanel(reception);
    // The managers take what the reception leaves: one margin before it, one between the two and
    // one at the right edge of the band.
    const float managersLeft = Margin * 2 + Test_Reception::Width;
    const float managersWidth = band->sizeDelta().x - managersLeft - Margin;
    // The 56 units taken off are the closer button's height of 48 and a gap of 8, so both together
    // end level with the reception.
    auto* managers = Test_Managers::Create(band, managersWidth, Test_Reception::Height - 56.0f);
    static_cast<RectTransform*>(managers->transform())->SetAnchoredPosition({managersLeft, 0.0f});
    root.AddPanel(managers);
    // The x offset is counted from the band's middle, unlike the panels around it. With a band of
    // 1000 and a reception of 300, the managers start at 324 and are 664 wide; their middle is
    // 656, which gives 156.
    Test_Btn::Create(
        band, {managersLeft + managersWidth / 2 - band->sizeDelta().x / 2, -(Test_Reception::Height - 48.0f)},
        {managersWidth, 48.0f});
    // The orders use the rest of the band's height, so a taller reception makes the list shorter.
    const float ordersTop = Test_Reception::Height + Margin;
    auto* orders =
        Test_OrderList::Create(band, band->sizeDelta().x - 2 * Margin, band->sizeDelta().y - ordersTop, 12);
    static_cast<RectTransform*>(orders->transform())->SetAnchoredPosition({Margin, -ordersTop});
    root.AddPanel(orders);
}

void BuildCavesTrain(Test& root, RectTransform* band) {
    using ForTest::Test_Cave;
    using ForTest::Test_Caves;
    // Room for two caves side by side with a margin between them; the train is placed one margin
    // to the right of that.
    const float cavesWidth = 2 * Test_Cave::Width + Margin;
    auto* caves = Test_Caves::Create(band, cavesWidth);
    static_cast<RectTransform*>(caves->transform())->SetAnchoredPosition({Margin, -Margin});
    root.AddPanel(caves);
    auto* train = Test_Train::Create(band, HarnessLayout::Train);
    static_cast<RectTransform*>(train->transform())->SetAnchoredPosition({2 * Margin + cavesWidth, -Margin});
    root.AddPanel(train);
}

}  // namespace

// Band gives its top as a distance down from the root's upper edge; the sign is turned because y
// grows upwards here.
RectTransform* HarnessScene::MakeBand(Engine::Transform* root, const Band& band) {
    return W::Node(band.name, root, {0.0f, 1.0f}, {band.left, -band.top}, {band.width, band.height});
}

Test* HarnessScene::Build() {
    Engine::GameObject* go = Engine::GameObject::Create("Test");
    go->SetActive(false);  // every part is in place before the root and the panels wake
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Engine::UI::Canvas>();
    canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(0);  // below the game's windows
    auto* scaler = go->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({Width, Height});
    scaler->SetMatchWidthOrHeight(1.0f);
    go->AddComponent<Engine::UI::GraphicRaycaster>();
    // An opaque fill, created before any band so that the bands follow it among the root's
    // children.
    W::Fill(W::Node("Background", go->transform(), {0.5f, 0.5f}, {}, {Width, Height}),
            Engine::Color(0.09f, 0.1f, 0.12f, 1.0f));
    // Added before the bands are built, because the functions below store their buttons in it,
    // register panels with it and read machineAreaIDs from it.
    Test* root = go->AddComponent<Test>();
    Engine::Transform* t = go->transform();

    BuildDevButtons(*root, MakeBand(t, DevButtons));
    BuildForests(*root, MakeBand(t, Forests));
    RectTransform* huts = MakeBand(t, Huts);
    // The last two numbers are the column and the column count. The four calls must use 0 to 3 of
    // the same 4, or the frames would overlap.
    BuildAreaPanel<Test_Harvest>(*root, huts, "Harvest", 0, 4);
    BuildAreaPanel<Test_Planter>(*root, huts, "Planter", 1, 4);
    BuildAreaPanel<Test_Peeling>(*root, huts, std::string("Peeling_") + HarnessLayout::Peeling1, 2, 4,
                                 HarnessLayout::Peeling1);
    BuildAreaPanel<Test_Peeling>(*root, huts, std::string("Peeling_") + HarnessLayout::Peeling2, 3, 4,
                                 HarnessLayout::Peeling2);
    BuildCuttings(*root, MakeBand(t, Cuttings));
    BuildMachines(*root, MakeBand(t, Machines));
    BuildService(*root, MakeBand(t, Service));
    BuildLogistics(*root, MakeBand(t, Logistics));
    BuildCavesTrain(*root, MakeBand(t, CavesTrain));
    // Hangs on the canvas root and not in a band, and is made after all bands.
    root->bubbleItem = Test_Bubble::Create(t);

    go->SetActive(true);
    return root;
}

}  // namespace Brenlow::UI
