#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/StartupFailure.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/MineArea.h"
#include "scene/TrainArea.h"
#include "scene/actors/TrainCar.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/TrainHelper.h"
#include "support/EngineTest.h"
#include "support/FullLevelMap.h"
#include "support/Screenshot.h"
#include "support/TutorialPlayer.h"
#include "support/TutorialStepsOn.h"
#include "support/WindowKit.h"
#include "tutorial/HollowOutImage.h"
#include "tutorial/StepKit.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/production/UIMineralCaveWindow.h"
#include "ui/production/UITrainWindow.h"

namespace {

using namespace Brenlow::UI;
using Brenlow::Game::GameControl;
using Brenlow::Game::GameLayer;
using Modules::Core::touch::GestureControl;
using TestSupport::TutorialPlayer;
using TestSupport::WindowKit;
using Key = LangTextKey;

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

std::string Show(const Engine::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// A player of a level-2 save who expands to the third level and follows its guide: the cave and its first
// miner, the train's arrival, its order and reward, its first departure and its return, in one language.
class ThirdLevelGuide : public TestSupport::EngineTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartupFailure::Reset();
    }
    void TearDown() override {
        if (auto en = LangTextManager::IdOf("en")) GlobalManager::SetLanguage(*en);
        Engine::WallClock::UseSystem();
        StartupFailure::Reset();
        EngineTest::TearDown();
    }

    // The second level's map with its guide done, the third level's cave and train steps still to do, in
    // the test's language; then the expansion as the player confirms it.
    void ExpandFromALevel2Save() {
        map = std::make_unique<TestSupport::FullLevelMap>(*runtime, 2);
        std::string why;
        ASSERT_TRUE(map->Boot(&why)) << why;
        for (TutorialStep step : {TutorialStep::Tul_21, TutorialStep::Tul_22})
            Engine::PlayerPrefs::DeleteKey(SystemDefine::TutorialSaveKey + ToString(step));
        ASSERT_TRUE(LangTextManager::IdOf(GetParam()));
        GlobalManager::SetLanguage(*LangTextManager::IdOf(GetParam()));
        ASSERT_TRUE(map->Expand(&why)) << why;
    }

    void Frame() {
        map->Frame();
        now += 0.1f;
    }
    void Tap(Engine::Vector2 screen) {
        Engine::InputScript s;
        s.Tap(0, screen).Frame();
        Engine::Input::Play(s);
        for (int i = 0; i < s.frameCount(); ++i) Frame();
        lastTap = now;
    }
    void TapButton(const Engine::UI::Button& button) {
        const Engine::Rect r = WindowKit::ScreenRect(*button.gameObject());
        Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    // Plays on as the guide asks (a tap where it points, a person's pace apart) until `done` holds;
    // false after `seconds` of game time.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        for (const float end = now + seconds; now < end;) {
            if (done()) return true;
            const auto tap = player.Where();
            if (tap && now - lastTap >= 0.6f)
                Tap(tap->screen);
            else
                Frame();
        }
        return done();
    }
    bool WaitUntil(const std::function<bool()>& done, float seconds) {
        for (const float end = now + seconds; now < end && !done();) Frame();
        return done();
    }
    void Shot(const std::string& what) {
        TestSupport::SaveScreenshot("ThirdLevelGuide_" + what + "_" + GetParam());
    }

    static Engine::Rect ScreenRect(const Engine::Component* c) {
        return c ? WindowKit::ScreenRect(*c->gameObject()) : Engine::Rect{};
    }
    static Engine::Rect Screen() {
        return {0.0f, 0.0f, static_cast<float>(Engine::Screen::width()),
                static_cast<float>(Engine::Screen::height())};
    }
    static Engine::Vector2 OnScreen(Engine::Vector3 world) {
        const Engine::Vector3 s = GameLayer::instance->GetScreenPosition(world);
        return {s.x, s.y};
    }
    static Brenlow::Game::BaseVarRes* MapObject(const std::string& key) {
        return GameControl::instance->GetGamePresenter()->GetMapObject(key);
    }
    static TrainDetailInfo& Train() { return SaveInfoManager::I()->TrainDetailInfo_Save()->front(); }
    static Brenlow::Game::TrainCar* Car() {
        Brenlow::Game::GamePrefabs* prefabs = GameControl::instance->GetGamePrefabs();
        const Engine::Ref<Brenlow::Game::TrainCar>* car =
            prefabs ? prefabs->GetMineCarts().TryGet(Train().areaID) : nullptr;
        return car ? car->Get() : nullptr;
    }
    // Whether the car shows on the screen, some part of it.
    static bool CarInView() {
        Brenlow::Game::TrainCar* car = Car();
        if (!car) return false;
        const Engine::Vector2 p = OnScreen(car->transform()->position());
        const float half = Engine::Screen::width() * 0.25f;  // half the car's length, about
        return p.x + half > 0.0f && p.x - half < Engine::Screen::width() && p.y > 0.0f &&
               p.y < Engine::Screen::height();
    }
    // The camera shows only the map: it stands where a pan would hold it.
    static void ExpectCameraOnTheMap(const char* when) {
        GestureControl* g = GestureControl::m_Instance;
        Engine::Camera* cam = g->GetGesTureCamera();
        const Engine::Vector3 at = cam->transform()->position();
        const Engine::Vector2 held = g->ClampedCenter({at.x, at.y}, cam->orthographicSize());
        EXPECT_NEAR(at.x, held.x, 0.05f) << when;
        EXPECT_NEAR(at.y, held.y, 0.05f) << when;
    }
    static UITrainWindow* TrainWindow() { return StepKit::Shown<UITrainWindow>(WindowID::WindowID_Train); }

    // Each tip of the train window: the dimmed frame's hole on the middle of the part it names, the tip
    // box with its text above that part and inside the screen.
    void ExpectTipOn(const Engine::UI::RectTransform& part, const char* key, const std::string& what) {
        UITutorialWindow* overlay = TutorialPlayer::Overlay();
        ASSERT_NE(overlay, nullptr);
        HollowOutImage* hole = overlay->m_Hallow.Get();
        ASSERT_TRUE(hole && hole->gameObject()->activeInHierarchy()) << what;
        const std::array<Engine::Vector3, 4> c = part.GetWorldCorners();
        const Engine::Vector2 centre =
            overlay->WorldToScreenPos({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f});
        const Engine::Vector2 size = part.rect().size();
        EXPECT_NEAR(hole->origin.x, centre.x, size.x * 0.01f)
            << what << ": the hole's middle is off the part";
        EXPECT_NEAR(hole->origin.y, centre.y, size.y * 0.01f) << what;
        EXPECT_GE(hole->size.x * 2.0f, size.x) << what << ": the hole is narrower than the part";
        EXPECT_GE(hole->size.y * 2.0f, size.y) << what;

        const Engine::Rect tip = ScreenRect(overlay->m_TipDialog2.Get());
        const Engine::Rect named = WindowKit::ScreenRect(*part.gameObject());
        EXPECT_TRUE(overlay->m_TipDialog2->gameObject()->activeInHierarchy()) << what;
        EXPECT_EQ(overlay->m_TipDialog2Text->text(), LangTextManager::GetText(key)) << what;
        EXPECT_TRUE(Inside(tip, Screen())) << what << ": the tip " << Show(tip) << " leaves the screen";
        const float tipMiddle = tip.x + tip.width * 0.5f;
        EXPECT_TRUE(tipMiddle >= named.x && tipMiddle <= named.x + named.width)
            << what << ": the tip " << Show(tip) << " is not over the part " << Show(named);
        EXPECT_GE(tip.y, named.y + named.height - 1.0f) << what << ": the tip covers the part";
    }

    TestSupport::TutorialStepsOn steps;
    std::unique_ptr<TestSupport::FullLevelMap> map;
    TutorialPlayer player;
    float now = 0.0f;
    float lastTap = -10.0f;
};

TEST_P(ThirdLevelGuide, EachStepPointsAtWhatItNamesAndTheTrainIsSeenLeavingAndComingBack) {
    ASSERT_NO_FATAL_FAILURE(ExpandFromALevel2Save());
    ASSERT_EQ(PlayerHelper::GetProgressionLevel(), 3);
    const std::string caveID = SaveInfoManager::I()->MineralCaveInfo_Save()->front().areaID;
    auto* cave = dynamic_cast<Brenlow::Game::MineArea*>(MapObject(caveID));
    ASSERT_NE(cave, nullptr);

    // "Tap the cave": the hand on it and the box still up; a tap on the cave opens its window at once and
    // the box goes.
    auto caveAsked = [] {
        UITutorialWindow* o = TutorialPlayer::Overlay();
        return o && o->RunningStep() == TutorialStep::Tul_21 && !o->dialogShowOver &&
               o->m_DialogText->text() == LangTextManager::GetText(Key::ui_tutorial_mining_01) &&
               TutorialPlayer::HandOnScreen().has_value();
    };
    ASSERT_TRUE(PlayUntil(caveAsked, 60.0f)) << "the cave's dialog with the hand on the cave";
    WaitUntil([] { return false; }, 0.5f);  // the box has slid in
    ASSERT_TRUE(caveAsked());
    Shot("cave");
    Tap(OnScreen(cave->transform()->position() + Engine::Vector3{0.0f, 0.4f, 0.0f}));
    auto caveOpen = [] {
        return StepKit::Shown<UIMineralCaveWindow>(WindowID::WindowID_MineralCave) != nullptr;
    };
    EXPECT_TRUE(WaitUntil(caveOpen, 1.5f)) << "the tap on the cave waited for the box";
    // The box asking for the tap goes (the next one, about the miners, may follow it).
    EXPECT_TRUE(WaitUntil(
        [] {
            UITutorialWindow* o = TutorialPlayer::Overlay();
            return o && (o->dialogShowOver ||
                         o->m_DialogText->text() != LangTextManager::GetText(Key::ui_tutorial_mining_01));
        },
        1.5f))
        << "the box stayed up over the cave's window";

    // The train's order and its reward, each tip on what it names.
    struct Tip {
        const char* what;
        const char* key;
        std::function<Engine::UI::RectTransform*(UITrainWindow&)> part;
    };
    const Tip tips[] = {
        {"order", Key::ui_tutorial_mining_04, [](UITrainWindow& w) { return w.GetRequireRT(); }},
        {"reward", Key::ui_tutorial_mining_05, [](UITrainWindow& w) { return w.GetRewardRT(); }},
    };
    for (const Tip& tip : tips) {
        auto shown = [&] {
            UITutorialWindow* o = TutorialPlayer::Overlay();
            return o && o->m_TipDialog2->gameObject()->activeInHierarchy() &&
                   o->m_TipDialog2Text->text() == LangTextManager::GetText(tip.key);
        };
        ASSERT_TRUE(PlayUntil(shown, 90.0f)) << tip.what << "'s tip";
        UITrainWindow* w = TrainWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_NE(tip.part(*w), nullptr);
        ExpectTipOn(*tip.part(*w), tip.key, tip.what);
        Shot(std::string("tip_") + tip.what);
    }
    // The reward's frame holds the reward row, not the button below it.
    UITrainWindow* w = TrainWindow();
    ASSERT_NE(w, nullptr);
    const Engine::Rect rewards = WindowKit::ScreenRect(*w->GetRewardRT()->gameObject());
    for (const auto& cell : w->RewardItems()) {
        if (cell->gameObject()->activeInHierarchy()) {
            EXPECT_TRUE(Inside(WindowKit::ScreenRect(*cell->gameObject()), rewards));
        }
    }
    const Engine::Rect load = ScreenRect(w->m_GetBtn.Get());
    EXPECT_LE(load.y + load.height, rewards.y) << "the load button " << Show(load) << " in the reward frame";
    ASSERT_TRUE(PlayUntil([] { return !SystemDefine::HasTutorial(TutorialStep::Tul_21); }, 10.0f));

    // The order filled as the player does it: ore in the cave, then Load; the train pulls out in view and
    // leaves the map, the camera goes along no further than the map's edge and comes back to the station.
    w = TrainWindow();
    ASSERT_NE(w, nullptr);
    MineralCaveDetailInfo& stock = SaveInfoManager::I()->MineralCaveInfo_Save()->front();
    int need = 0;
    for (const TrainOrderInfo& line : Train().props) need = std::max(need, line.maxValue - line.curValue);
    stock.mineralCapMax = std::max(stock.mineralCapMax, need);
    stock.mineralCapCur = stock.mineralCapMax;
    WaitUntil([] { return false; }, 1.0f);  // past the click throttle
    TapButton(*w->m_GetBtn);
    ASSERT_TRUE(WaitUntil([] { return Train().animState == TrainAnimState::Leave; }, 20.0f))
        << "the loaded order did not send the train";
    bool seenLeaving = false, leftTheView = false;
    bool shotLeaving = false;
    while (now < 600.0f && SystemDefine::HasTutorial(TutorialStep::Tul_22)) {
        if (Train().animState == TrainAnimState::Leave) {
            if (CarInView()) {
                seenLeaving = true;
                if (!shotLeaving) Shot("leaving");
                shotLeaving = true;
            } else if (seenLeaving) {
                leftTheView = true;
            }
        }
        if (TutorialPlayer::Running() == TutorialStep::Tul_22) ExpectCameraOnTheMap("while the train leaves");
        const auto tap = player.Where();
        if (tap && now - lastTap >= 0.6f)
            Tap(tap->screen);
        else
            Frame();
    }
    ASSERT_FALSE(SystemDefine::HasTutorial(TutorialStep::Tul_22));
    EXPECT_TRUE(seenLeaving) << "the train pulled out unseen";
    EXPECT_TRUE(leftTheView || Train().animState == TrainAnimState::WaitForback);
    ASSERT_TRUE(WaitUntil([] { return Train().animState == TrainAnimState::WaitForback; }, 10.0f));
    EXPECT_FALSE(CarInView()) << "the train waits in view while it is away";
    ExpectCameraOnTheMap("once the departure step is over");
    auto* station = dynamic_cast<Brenlow::Game::TrainArea*>(MapObject(Train().areaID));
    ASSERT_NE(station, nullptr);
    const Engine::Vector2 home = OnScreen(station->transform()->position());
    EXPECT_TRUE(home.x > 0.0f && home.x < Engine::Screen::width() && home.y > 0.0f &&
                home.y < Engine::Screen::height())
        << "the camera did not come back to the station";
    Shot("away");

    // The wait skipped from the window the station opens: the train drives in from past the map's edge
    // onto the screen (the window's panel may stand over the station), and its window says once what it
    // pays.
    PlayerHelper::AddVideoCount(UITrainWindow::VideoAdID);  // the day's video watched: the diamond skip
    WaitUntil([] { return false; }, 1.0f);
    Tap(OnScreen(station->transform()->position() + Engine::Vector3{0.0f, 0.3f, 0.0f}));
    ASSERT_TRUE(WaitUntil([] { return TrainWindow() != nullptr; }, 2.0f)) << "the station opened no window";
    WaitUntil([] { return false; }, 1.0f);
    w = TrainWindow();
    ASSERT_TRUE(w->m_SkipBtn->gameObject()->activeInHierarchy());
    TapButton(*w->m_SkipBtn);
    ASSERT_TRUE(WaitUntil([] { return Train().animState == TrainAnimState::Back; }, 2.0f));
    bool seenComing = false;
    while (now < 700.0f && Train().animState == TrainAnimState::Back) {
        seenComing = seenComing || CarInView();
        Frame();
    }
    EXPECT_TRUE(seenComing) << "the train came back off the screen";
    ASSERT_EQ(Train().animState, TrainAnimState::Reward);
    EXPECT_TRUE(CarInView());
    WaitUntil([] { return false; }, 0.5f);
    Shot("back");
    w = TrainWindow();
    ASSERT_NE(w, nullptr);
    int rewardCaptions = 0;
    std::vector<Engine::UI::Text*> texts;
    w->gameObject()->GetComponentsInChildren(texts);
    for (Engine::UI::Text* t : texts)
        if (t->gameObject()->activeInHierarchy() &&
            t->text() == LangTextManager::GetText(Key::ui_GE_label_reward))
            ++rewardCaptions;
    EXPECT_EQ(rewardCaptions, 1) << "the window names its reward once";
    EXPECT_EQ(w->m_RewardLabel->text(), LangTextManager::GetText(Key::ui_mine_text_order_delivered));
    EXPECT_TRUE(w->m_RewardBtn->gameObject()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(InEnglishArabicAndJapanese, ThirdLevelGuide, testing::Values("en", "ar", "ja"),
                         [](const testing::TestParamInfo<const char*>& p) {
                             return std::string(p.param) == "en"   ? "English"
                                    : std::string(p.param) == "ar" ? "Arabic"
                                                                   : "Japanese";
                         });

}  // namespace
