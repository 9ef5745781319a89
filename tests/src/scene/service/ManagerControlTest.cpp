/*
 * Tests ManagerControl on a small floor built in code. Build sets up the hall, the hut, the save
 * and the control, so it runs before anything else. A test then writes hired managers into the
 * save, and InitData turns those records into figures standing in the hall. Requests sent later
 * travel over the event bus and reach the control through a Forward listener, which has to be
 * alive at that moment. The checks read the figures, the slots and the speed ratios of hut,
 * workers and porters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/path/PathService.h"
#include "engine/text/TextMesh.h"
#include "events/AnimStartEvent.h"
#include "events/anim/ManagerAnimContext.h"
#include "save/ManagerDetailInfo.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/LumberHostel.h"
#include "scene/Worker.h"
#include "scene/actors/AreaManager.h"
#include "scene/actors/TrackWorker.h"
#include "scene/service/ManagerArea.h"
#include "scene/service/ManagerControl.h"
#include "scene/service/ManagerRect.h"
#include "support/ForestFloor.h"
#include "support/LogCapture.h"
#include "support/SetField.h"
#include "support/ShippedActor.h"
#include "support/SimTest.h"

using namespace Brenlow::Game;
using Brenlow::UI::ManagerDetailInfo;
using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;

namespace {

using TestSupport::AddChild;

// A floor with the manager hall (one standing slot per id given, a metre apart) and the lumberjacks'
// hut, read by the root's presenter with the shipped actor templates loaded, and a new save made from it.
class ManagerControlTest : public TestSupport::SimTest {
protected:
    // Without a hall, slotIds is ignored and no slot is made. The assertions in here end Build but
    // not the calling test, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Build(const std::vector<std::string>& slotIds, bool withHall = true) {
        // 40 cells of 0.5 make 20 units a side, so from the corner (-10, -10) the grid takes in
        // the hall at y -6 and the hut at (-4, 4).
        Engine::PathService::Get().SetGrid(
            Engine::NavGrid::FromRows(std::vector<std::string>(40, std::string(40, '.')), 0.5f, {-10, -10}));
        GameObject* rootObject = GameObject::Create("map01");
        // The root stays inactive until the tree is complete and the fields are set, so whatever
        // the components do on activation finds slots, keys and the hut's level in place.
        rootObject->SetActive(false);
        prefabs = rootObject->AddComponent<GamePrefabs>();
        root = rootObject->AddComponent<TestSupport::IdleSceneRoot>();
        root->m_GamePrefabs = prefabs;
        Transform* floor = AddChild("Floor", rootObject->transform(), {})->transform();
        if (withHall) {
            GameObject* hallObject = AddChild("managerArea_01", floor, {0, -6, 0});
            std::vector<ManagerInfo> slots;
            for (size_t i = 0; i < slotIds.size(); ++i) {
                const Vector3 at{static_cast<float>(i), 0, 0};
                GameObject* slot = AddChild("Slot_" + slotIds[i], hallObject->transform(), at);
                GameObject* free = AddChild("Free", slot->transform(), {});
                auto* rect = slot->AddComponent<ManagerRect>();
                TestSupport::SetField(*rect, "m_adornObj", Ref<GameObject>(free));
                // This reference holds only until the next emplace_back, which may move the
                // vector's elements, so the record is filled within the same pass.
                ManagerInfo& info = slots.emplace_back();
                info.id = slotIds[i];
                info.m_target =
                    Ref<Transform>(AddChild("Stand_" + slotIds[i], hallObject->transform(), at)->transform());
                info.m_managerRect = Ref<ManagerRect>(rect);
            }
            hall = hallObject->AddComponent<ManagerArea>();
            hall->key("managerArea_01");
            // Despite its name, m_porters takes the manager slots. It is set after the loop, when
            // the list is complete.
            TestSupport::SetField(*hall, "m_porters", slots);
        }
        GameObject* hutObject = AddChild("workerHostel_01", floor, {-4, 4, 0});
        AddChild("Door", hutObject->transform(), {0, -0.5f, 0});
        hut = hutObject->AddComponent<LumberHostel>();
        hut->key("workerHostel_01");
        TestSupport::SetField(*hut, "m_Level", 1);
        rootObject->SetActive(true);

        Brenlow::UI::UIContextData layout;
        bool read = false;
        root->GetGamePresenter()->InitMap(prefabs, floor, [&](const Brenlow::UI::UIContextData& c) {
            layout = c;
            read = true;
        });
        // InitMap answers through the callback, possibly some frames later. Ten steps bound the
        // wait, and the save below is made from the layout it delivers.
        for (int i = 0; i < 10 && !read; ++i) Step();
        ASSERT_TRUE(read) << "the actor templates did not load";
        std::erase_if(layout.areaInfos,
                      [](const Brenlow::UI::AreaInfo& a) { return a.type == Brenlow::UI::AreaType::Porter; });
        LoadLayout(layout);
        // Hire uses this pointer unchecked, so a missing list has to stop the test here.
        ASSERT_TRUE(save().ManagerInfo_Save());
        control = std::make_unique<ManagerControl>(root);
    }
    void TearDown() override {
        // The control was built on the root, so it is destroyed before the base class starts its
        // clean-up.
        control.reset();
        SimTest::TearDown();
    }

    ManagerDetailInfo& Hire(int id, int level, int skin) {
        // The reference points into the save's own list, so a test can edit the record afterwards,
        // as with adam.Level = 7. Do such edits before the next Hire, since a growing list may
        // move its elements.
        ManagerDetailInfo& m = save().ManagerInfo_Save()->emplace_back();
        m.ID = id;
        m.Level = level;
        m.InUseSkinID = skin;
        return m;
    }
    // The speed is a percentage: 25 is expected to raise a ratio of 1 to 1.25. The request carries
    // no level, so a label has to get its number from the save.
    static void Request(ManagerType type, ManagerState state, int id, int skin = 0,
                        const std::string& areaID = {}, int speed = 0) {
        auto c = std::make_shared<ManagerAnimContext>();
        c->type = type;
        c->state = state;
        c->ID = id;
        c->skinID = skin;
        c->areaID = areaID;
        c->speedAddition = speed;
        AnimStartEvent::Trigger(UIAnimType::Manager, c);
    }
    int FigureCount() const {
        // Looks at the hall's direct children and adds one for each that has an AreaManager. Slots
        // and standing points are children too but have none, and a hidden figure still counts.
        int n = 0;
        for (int i = 0; i < hall->transform()->childCount(); ++i)
            n += hall->transform()->GetChild(i)->gameObject()->GetComponent<AreaManager>() != nullptr;
        return n;
    }
    ManagerRect* Slot(const std::string& id) const {
        const ManagerInfo* info = hall->GetManagerInfo(id);
        return info ? info->m_managerRect.Get() : nullptr;
    }
    // Listens to the bus as the scene root does, for the requests the tests publish.
    struct Forward : MMEventListener<AnimStartEvent> {
        ManagerControl* control;
        explicit Forward(ManagerControl* c) : control(c) {
            // Registration lasts as long as the object. Declared as a local after Build, it leaves
            // the bus before TearDown destroys the control it points to.
            MMEventManager::AddListener<AnimStartEvent>(this);
        }
        ~Forward() override { MMEventManager::RemoveListener<AnimStartEvent>(this); }
        void OnMMEvent(const AnimStartEvent& e) override { control->OnMMEvent(e); }
    };

    TestSupport::IdleSceneRoot* root = nullptr;
    GamePrefabs* prefabs = nullptr;
    // Assigned only by a Build with a hall; the speed case without one does not use it.
    ManagerArea* hall = nullptr;
    LumberHostel* hut = nullptr;
    std::unique_ptr<ManagerControl> control;
};

// Serves both as measured result and as expected row, so the order of the fields is the order in
// the tables: {6, "3", "Lv12", 6.2f} is body, look, label and label height. Body -1 means that
// none is active.
struct Shown {
    int body = -1;  // the one active body
    std::string skin, label;
    float labelHeight = 0;
};

// Needs a figure that exists. It reads the active flags of all bodies instead of asking the figure
// which one it uses, so two bodies left on together are noticed.
Shown Look(AreaManager* figure) {
    Shown s;
    for (size_t i = 0; i < figure->bodies().size(); ++i)
        if (figure->bodies()[i]->gameObject()->activeSelf()) {
            EXPECT_EQ(s.body, -1) << "one body shows";
            s.body = static_cast<int>(i);
        }
    Engine::SkeletonAnimation* body = figure->GetSkeleton();
    // A missing body, skeleton or skin gives an empty name, so the comparison fails with a message
    // instead of a crash.
    const Engine::SkinData* skin = body && body->skeleton() ? body->skeleton()->skin() : nullptr;
    s.skin = skin ? skin->name : "";
    s.label = figure->levelText()->text();
    // The height belongs to the text's parent, which is what gets moved for a taller body.
    s.labelHeight = figure->levelText()->transform()->parent()->localPosition().y;
    return s;
}

// Restoring three hired managers stands three figures in their slots, each with the body of its
// catalogue row, the look of its worn skin, its level on the label at its body's height, and the
// level-up light flashing for the look just put on; a slot without a manager keeps its free sign.
TEST_F(ManagerControlTest, RestoreStandsEveryHiredManagerInItsSlotWithLabelAndLook) {
    ASSERT_NO_FATAL_FAILURE(Build({"510001", "510009", "510003", "510002"}));
    struct Row {
        // Looks are numbered per manager: 520002 is look 3 of 510001, 520005 is look 2 of 510003,
        // and skin 0 gives look 1. 510002 has a slot but no row, which keeps its desk free.
        int id, level, skin;
        Shown expected;
    } rows[] = {
        {510001, 12, 520002, {6, "3", "Lv12", 6.2f}},
        {510009, 3, 0, {5, "1", "Lv3", 8.8f}},
        {510003, 5, 520005, {11, "2", "Lv5", 8.8f}},
    };
    for (const Row& r : rows) Hire(r.id, r.level, r.skin);
    control->InitData();
    // A frame passes before the checks, yet the position is compared with the exact standing
    // point, so a figure must not have wandered off by then.
    Step();

    EXPECT_EQ(FigureCount(), 3);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        AreaManager* figure = hall->GetAreaManager(std::to_string(r.id));
        ASSERT_TRUE(figure);
        EXPECT_TRUE(figure->gameObject()->activeSelf());
        const Shown s = Look(figure);
        EXPECT_EQ(s.body, r.expected.body);
        EXPECT_EQ(s.skin, r.expected.skin);
        EXPECT_EQ(s.label, r.expected.label);
        EXPECT_FLOAT_EQ(s.labelHeight, r.expected.labelHeight);
        EXPECT_TRUE(figure->levelUpSkeleton()->gameObject()->activeSelf()) << "the light flashes";
        EXPECT_EQ(figure->areaId, "managerArea_01");
        EXPECT_EQ(figure->transform()->position(), hall->GetManagerWorldPos(std::to_string(r.id)));
        EXPECT_TRUE(Slot(std::to_string(r.id))->IsShowManager());
        EXPECT_FALSE(Slot(std::to_string(r.id))->adornObj()->activeSelf());
    }
    EXPECT_FALSE(Slot("510002")->IsShowManager());
    EXPECT_TRUE(Slot("510002")->adornObj()->activeSelf());
}

// A Show for a manager who stands already refreshes the label only; a level-up or skin change for one
// without a figure makes it at its slot and applies the effect.
TEST_F(ManagerControlTest, RequestsReuseTheFigureAndMakeOneOnlyWhenMissing) {
    ASSERT_NO_FATAL_FAILURE(Build({"510001", "510002"}));
    ManagerDetailInfo& adam = Hire(510001, 2, 0);
    control->InitData();
    Forward forward(control.get());
    AreaManager* first = hall->GetAreaManager("510001");
    ASSERT_TRUE(first);

    // Only the save record changes here. Show has to read it again to arrive at "Lv7".
    adam.Level = 7;
    Request(ManagerType::NormalManager, ManagerState::Show, 510001);
    EXPECT_EQ(FigureCount(), 1);
    // The same pointer shows that the figure was kept, not replaced by a new one.
    EXPECT_EQ(hall->GetAreaManager("510001"), first);
    EXPECT_EQ(first->levelText()->text(), "Lv7");

    // Hired after InitData, so no figure exists yet and LevelUp has to make it.
    Hire(510002, 4, 520004);
    Request(ManagerType::NormalManager, ManagerState::LevelUp, 510002, 520004);
    AreaManager* second = hall->GetAreaManager("510002");
    ASSERT_TRUE(second);
    EXPECT_EQ(FigureCount(), 2);
    EXPECT_TRUE(second->levelUpSkeleton()->gameObject()->activeSelf()) << "the light flashes";
    EXPECT_EQ(second->levelText()->text(), "Lv4");
    EXPECT_EQ(Look(second).skin, "3");

    // The save still names 520004 when this goes out, so look 2 comes from the skin id in the
    // request.
    Request(ManagerType::NormalManager, ManagerState::ChangeSkin, 510002, 520003);
    EXPECT_EQ(Look(second).skin, "2");
    Request(ManagerType::NormalManager, ManagerState::Show, 510002);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(FigureCount(), 2);
}

// A manager's speed bonus reaches the hut and its own field workers, or the porters of its porter
// area; the objects of other areas keep theirs, and a map without a hall changes nothing.
TEST_F(ManagerControlTest, SpeedBonusReachesTheServedAreasObjectsOnly) {
    struct Case {
        const char* what;
        bool hall;
        std::string area;
        float hut, ownWorker, otherWorker, ownPorter, otherPorter;
    } cases[] = {
        {"lumber hut", true, "workerHostel_01", 1.25f, 1.25f, 1, 1, 1},
        {"porter area", true, "porterArea_02", 1, 1, 1, 1.25f, 1},
        {"no hall", false, "workerHostel_01", 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each case closes that game and opens a new
        // one. The last game is closed by the framework, which keeps the calls paired.
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(Build({"510001"}, c.hall));
        GamePresenter* presenter = root->GetGamePresenter();
        auto spawnWorker = [&](const std::string& key, const std::string& area) {
            auto* w = TestSupport::SpawnShipped<Worker>("Prefabs/role/figure/Shark.prefab");
            // The area is set before registration, so the presenter does not receive a worker
            // without one. The two workers differ by it: one belongs to the hut, one elsewhere.
            w->areaId = area;
            presenter->AddWorker(key, w);
            return w;
        };
        auto spawnPorter = [&](const std::string& key, const std::string& area) {
            auto* p = TestSupport::SpawnShipped<TrackWorker>("Prefabs/role/figure/TrackWorker.prefab");
            p->areaId = area;
            presenter->AddPorterWorker(key, p);
            return p;
        };
        Worker* own = spawnWorker("1", "workerHostel_01");
        Worker* other = spawnWorker("2", "plantHostel_01");
        TrackWorker* ownPorter = spawnPorter("11", "porterArea_02");
        TrackWorker* otherPorter = spawnPorter("12", "porterArea_01");
        control->InitData();
        Forward forward(control.get());
        // No manager is hired in these cases; the request alone names the area and the 25 percent.
        // With the hut's area, hut and own worker go to 1.25 while both porters stay at 1.
        Request(ManagerType::NormalManager, ManagerState::SpeedChange, 510001, 0, c.area, 25);
        EXPECT_FLOAT_EQ(hut->GetSpeedUpRatio(), c.hut);
        EXPECT_FLOAT_EQ(own->GetSpeedUpRatio(), c.ownWorker);
        EXPECT_FLOAT_EQ(other->GetSpeedUpRatio(), c.otherWorker);
        EXPECT_FLOAT_EQ(ownPorter->GetSpeedUpRatio(), c.ownPorter);
        EXPECT_FLOAT_EQ(otherPorter->GetSpeedUpRatio(), c.otherPorter);
    }
}

// A damaged save never stops the restore: a manager the catalogue lacks shows body 0 in look 1, a skin
// that is not the manager's shows look 1, and a manager without a slot gets no figure; each is logged.
TEST_F(ManagerControlTest, DamagedSaveFallsBackToTheFirstLookAndSkipsManagersWithoutSlot) {
    // 510014 is hired below without having a slot here. It comes before 510009, so the latter's
    // figure proves that the restore went on.
    ASSERT_NO_FATAL_FAILURE(Build({"599999", "510001", "510009"}));
    Hire(599999, 2, 520001);
    Hire(510001, 3, 520005);
    Hire(510014, 4, 0);
    Hire(510009, 5, 520018);
    // Opened after Build and before InitData, so it holds what the restore logs and not the
    // messages of the set-up.
    TestSupport::LogCapture log;
    control->InitData();

    const Shown stranger = Look(hall->GetAreaManager("599999"));
    EXPECT_EQ(stranger.body, 0);
    EXPECT_EQ(stranger.skin, "1");
    EXPECT_FLOAT_EQ(stranger.labelHeight, 6.2f);
    EXPECT_EQ(Look(hall->GetAreaManager("510001")).skin, "1");
    EXPECT_EQ(hall->GetAreaManager("510014"), nullptr);
    EXPECT_EQ(Look(hall->GetAreaManager("510009")).skin, "3") << "the managers after it are restored";
    // Four are hired and 510014 gets no figure, which leaves three.
    EXPECT_EQ(FigureCount(), 3);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "599999"));
    // A wrong skin is logged by the skin's id, the other two cases by the manager's.
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "520005"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "510014"));
}

}  // namespace
