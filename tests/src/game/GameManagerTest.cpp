/*
 * Drives the game manager through start-up, frame ticks, the back key, saved times, purchase
 * history and language change, then checks the frame-rate choice. The fixture fixes the wall clock
 * and gathers start-up failures in a list, so a test can compare exact stored times and read why a
 * start-up stopped. Control usually runs from Init through Step, Advance or a direct call, and
 * results are read back from preferences, captured logs or recorded events. The managers are
 * reached through static accessors, so tests that alter shared configuration or static settings
 * put them back themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "core/BigNum.h"
#include "core/Debuger.h"
#include "core/StartupFailure.h"
#include "devtools/ShowFPS.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "events/AnimStartEvent.h"
#include "events/EventRegister.h"
#include "events/anim/ManagerAnimContext.h"
#include "game/BuildConfig.h"
#include "game/GameManager.h"
#include "lang/GlobalManager.h"
#include "platform/MessageManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/UIContextData.h"
#include "sim/PropsHelper.h"
#include "sim/StoreGrants.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/StandInTemplates.h"
#include "support/StandInWindow.h"
#include "support/WindowKit.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIManager.h"

namespace {

using Brenlow::NativeBridge::ProductBean;
using Brenlow::NativeBridge::ProductType;
using Brenlow::UI::ConfigManager;
using Brenlow::UI::PropsHelper;

// Milliseconds. It is a whole number of seconds, so the stored times compare exactly with kStart /
// 1000, which is 1709820309.
constexpr int64_t kStart = 1709820309000;

class GameManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::UseFixed(kStart);
        StartupFailure::Reset();
        // The handler captures this fixture, so TearDown has to replace it before the failures
        // vector is destroyed.
        StartupFailure::SetHandler([this](const std::string& what) { failures.push_back(what); });
        gm = GameManager::I();
    }
    void TearDown() override {
        StartupFailure::SetHandler({});
        StartupFailure::Reset();
        Engine::WallClock::UseSystem();
        EngineTest::TearDown();
    }
    // The game manager's start-up, with the shipped configuration loaded first (as the build
    // configuration does).
    void Init() {
        LoadConfig();
        gm->Initialize(Brenlow::UI::UIContextData{});
    }
    // Loads only when the configuration is not ready yet, so tests may call it and then Init,
    // which calls it again. A failed ASSERT_TRUE here returns from this helper alone; the calling
    // test carries on.
    void LoadConfig() {
        if (!ConfigManager::I()->InitializeOver()) {
            ASSERT_TRUE(ConfigManager::I()->Initialize()) << ConfigManager::I()->LastError();
        }
    }
    void Advance(int64_t ms) { Engine::WallClock::Advance(ms); }

    GameManager* gm = nullptr;
    std::vector<std::string> failures;
};

// Records its name and the two times it was ticked with. It keeps a reference to the log, so the
// log must be declared before the tickers and outlive them.
struct Ticker : IUpdateable {
    explicit Ticker(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void OnUpdate(float at, float pt) override {
        log.push_back(name);
        lastAt = at;
        lastPt = pt;
        // Runs last, so a callback that changes the registrations does so after this tick is
        // already in the log.
        if (then) then();
    }
    std::vector<std::string>& log;
    std::string name;
    float lastAt = 0, lastPt = 0;
    std::function<void()> then;
};

TEST_F(GameManagerTest, FrameLoopTicksRegisteredObjectsInOrder) {
    std::vector<std::string> log;
    Ticker a(log, "a"), b(log, "b"), c(log, "c"), late(log, "late");
    gm->RegisterUpdateableObject(&a);
    gm->RegisterUpdateableObject(&b);
    gm->RegisterUpdateableObject(&a);  // twice: ticked once
    Step(1, 0.1f);
    EXPECT_TRUE(log.empty());  // nothing before the start-up ran
    Init();
    ASSERT_TRUE(gm->InitializeOver());
    // Separates the two tick arguments: a 0.1 s step at speed 2 gives at = 0.2, while pt stays at
    // 0.1.
    gm->ChangeSpeedUp(2.0f);
    a.then = [&] { gm->RegisterUpdateableObject(&late); };  // registered during the walk: ticked now
    b.then = [&] { gm->DeregisterUpdateableObject(&b); };   // leaving must not skip the next one
    gm->RegisterUpdateableObject(&c);
    gm->DeregisterUpdateableObject(&late);  // not listed yet: nothing happens
    Step(1, 0.1f);
    // a appends late during the walk and b removes itself, yet c still gets its turn and late is
    // reached at the end of the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "late"}));
    EXPECT_FLOAT_EQ(a.lastPt, 0.1f);
    EXPECT_FLOAT_EQ(a.lastAt, 0.2f);
    log.clear();
    // Stops a from registering late again, so the second frame shows the settled list: b is gone
    // and the others keep their order.
    a.then = nullptr;
    Step(1, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "late"}));
    // The manager was handed raw pointers to locals of this test, so they must be withdrawn before
    // the tickers go out of scope. b has already removed itself.
    for (Ticker* t : {&a, &c, &late}) gm->DeregisterUpdateableObject(t);
}

TEST_F(GameManagerTest, BackKeyPopsTheWindowStackWhenAllowed) {
    Init();
    // The back key reaches the current window's back-key logic first.
    int pops = 0;
    TestSupport::ShowStandInWindow(WindowID::WindowID_Harvest)->RegisterReturnLogic([&] {
        ++pops;
        return true;
    });
    struct Case {
        bool escapeValid, inTutorial;
        int pops;
    };
    // The key works only with escapeValid set and no tutorial running; either condition alone
    // blocks it.
    const Case cases[] = {{true, false, 1}, {false, false, 0}, {true, true, 0}};
    for (const auto& c : cases) {
        // pops keeps counting across the cases, so each one is judged by the difference.
        int before = pops;
        gm->EscapeValid = c.escapeValid;
        gm->IsInTutorial = c.inTutorial;
        Engine::Input::InjectKeyPress(Engine::KeyCode::Back);
        // Two frames for one press: a press that was handled again on the second frame would give
        // 2 instead of 1.
        Step(2);
        EXPECT_EQ(pops - before, c.pops);
    }
}

TEST_F(GameManagerTest, FirstRunGrantIsPaidOnce) {
    LoadConfig();
    // The expected amounts come from the loaded configuration, so a change of balance data does
    // not break the test. The pointers are checked before they are dereferenced below.
    const std::string* diamonds = ConfigManager::I()->GetGlobalValue(7);
    const std::string* gold = ConfigManager::I()->GetGlobalValue(10);
    ASSERT_TRUE(diamonds && gold);
    Init();
    EXPECT_EQ(PropsHelper::GetProp_BigNum(PropsHelper::PROPID_DIAMOND), BigNum(std::string_view(*diamonds)));
    EXPECT_EQ(PropsHelper::GetProp_BigNum(PropsHelper::PROPID_GOLD), BigNum(std::string_view(*gold)));
    EXPECT_EQ(Engine::PlayerPrefs::GetString(GameManager::FirstEnterGame), "value");
    Init();  // a map switch runs the start-up again
    // Had the grant been paid again, the balance would now be above the configured amount.
    EXPECT_EQ(PropsHelper::GetProp_BigNum(PropsHelper::PROPID_DIAMOND), BigNum(std::string_view(*diamonds)));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LastEnterGameTime_SaveKey"), std::to_string(kStart / 1000));
}

// A tap that came with the map load (the one that asked for it) must not pass as the first click.
TEST_F(GameManagerTest, TheStartUpStampsTheClickThrottle) {
    Init();
    ASSERT_TRUE(gm->InitializeOver());
    EXPECT_EQ(Brenlow::UI::UIWindowGuard::BtnClickTimer(), kStart);
    // The throttle opens at 300 ms after the stamp: 299 is still refused, and one more millisecond
    // is accepted.
    Advance(299);
    EXPECT_FALSE(gm->CanClickBtn());
    Advance(1);
    EXPECT_TRUE(gm->CanClickBtn());
}

TEST_F(GameManagerTest, FailingStepIsReportedAndLeavesTheGameUninitialised) {
    LoadConfig();
    auto& globals = ConfigManager::I()->GlobalValue;
    // A copy, because erasing the entry destroys the string that at() refers to.
    std::string saved = globals.at(7);
    globals.erase(7);
    TestSupport::LogCapture log;
    Init();
    // Restored before the first assertion, since a failing ASSERT_EQ leaves the test at once and
    // would leave the shared configuration without value 7.
    globals[7] = saved;
    EXPECT_FALSE(gm->InitializeOver());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("first-run grant"), std::string::npos) << failures[0];
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "global value 7 is missing"));
    // Neither the first-run marker nor the enter time is written when the grant fails, so the
    // failed run does not count as a first run already paid.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameManager::FirstEnterGame));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("LastEnterGameTime_SaveKey"));
}

TEST_F(GameManagerTest, PauseAndQuitBookkeeping) {
    gm->OnApplicationPause(true);  // before the start-up: nothing stored
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("LastQuitGameTime_SaveKey"));
    Engine::PlayerPrefs::SetInt("SendInThisTime_progress_entry", 1);
    gm->OnApplicationQuit();  // the once-per-run marker is cleared in every case
    // The default of -1 tells a marker reset to 0 from one that was deleted.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SendInThisTime_progress_entry", -1), 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("LastQuitGameTime_SaveKey"));

    Init();
    Advance(60000);
    gm->OnApplicationPause(true);
    // Times are saved in seconds. The clock moves 60 s, 60 s and 1 s, so the pause stores +60 as
    // the quit time, the resume +120 as the enter time, and the quit +121 over the earlier quit
    // time.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LastQuitGameTime_SaveKey"), std::to_string(kStart / 1000 + 60));
    Advance(60000);
    gm->OnApplicationPause(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LastEnterGameTime_SaveKey"),
              std::to_string(kStart / 1000 + 120));
    Advance(1000);
    gm->OnApplicationQuit();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LastQuitGameTime_SaveKey"),
              std::to_string(kStart / 1000 + 121));
}

TEST_F(GameManagerTest, PauseLogsTheFlag) {
    Init();
    // Set before the capture starts, so the capture covers just the pause and the quit.
    Debuger::EnableDebugLog(true);
    TestSupport::LogCapture log;
    gm->OnApplicationPause(true);
    gm->OnApplicationQuit();
    EXPECT_TRUE(log.Has(Engine::LogType::Info, "VantorLog5:游戏是否暂停了:True"));
    EXPECT_TRUE(log.Has(Engine::LogType::Info, "VantorLog5:游戏结束了"));
}

// Listens for animation requests for as long as it lives. It registers its own address, so the
// destructor must unregister it, and each event is copied for later checks.
struct ManagerRequests : MMEventListener<AnimStartEvent> {
    ManagerRequests() { EventRegister::MMEventStartListening<AnimStartEvent>(this); }
    ~ManagerRequests() override { EventRegister::MMEventStopListening<AnimStartEvent>(this); }
    void OnMMEvent(const AnimStartEvent& e) override { got.push_back(e); }
    std::vector<AnimStartEvent> got;
};

// The history the start-up asks for is granted by the store's one door beside the bridge; the game
// manager's own history grant is the same door.
TEST_F(GameManagerTest, PurchaseHistoryRestoresTheOfflineManagerOnce) {
    Engine::GameObject::Create("bridge")->AddComponent<Brenlow::UI::StoreGrants>();  // as the game has it
    Init();
    ManagerRequests requests;
    ProductBean offline({{"noads", "1"}, {"", "2"}, {"inapp_manager_offline", "999"}});
    // The same product list arrives first as a subscription history, which must grant nothing: the
    // product type decides, not the id alone.
    Brenlow::NativeBridge::MessageManager::OnBuyHistoryCallback(ProductType::SUB, offline);
    EXPECT_FALSE(PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine));
    EXPECT_TRUE(requests.got.empty());
    Brenlow::NativeBridge::MessageManager::OnBuyHistoryCallback(ProductType::INAPP, offline);
    EXPECT_TRUE(PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine));
    ASSERT_EQ(requests.got.size(), 1u);
    EXPECT_EQ(requests.got[0].animType, UIAnimType::Manager);
    auto* ctx = dynamic_cast<ManagerAnimContext*>(requests.got[0].context.get());
    // The cast gives null for any other context type, so this stops the test before the fields are
    // read.
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(ctx->ID, 81111111);
    EXPECT_EQ(ctx->type, ManagerType::Offline);
    EXPECT_EQ(ctx->state, ManagerState::Show);
    // The manager is already owned, so the second route to the grant adds no further request and
    // the count stays at 1.
    gm->OnBuyInAppHistory(ProductType::INAPP, offline);
    EXPECT_EQ(requests.got.size(), 1u);
}

TEST_F(GameManagerTest, DelayedActionsAndTheTutorialOverlay) {
    int ran = 0;
    gm->SetDelayAction([&] { ++ran; }, 1.0f);
    // An empty action falls due within the first nine steps. Calling an empty std::function
    // throws, so the manager has to cope with it.
    gm->SetDelayAction({}, 0.5f);
    // Nine steps reach about 0.9 s, short of the 1.0 s delay; three more reach about 1.2 s, which
    // leaves room for float rounding in the sum.
    Step(9, 0.1f);
    EXPECT_EQ(ran, 0);
    Step(3, 0.1f);
    EXPECT_EQ(ran, 1);
    auto* overlay = gm->GetTutorialWindow();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(gm->GetTutorialWindow(), overlay);
    EXPECT_EQ(overlay->transform()->parent(), Brenlow::UI::UIManager::I()->UITopWidowRoot.Get());
}

TEST_F(GameManagerTest, LanguageChangeRefreshesTheWindows) {
    TestSupport::StandInTemplates templates;
    TestSupport::WindowKit kit;
    ASSERT_NE(kit.Open(WindowID::WindowID_Harvest), nullptr);
    auto& journal = TestSupport::StandInWindow::Journal();
    // Drops whatever opening the window recorded, so the journal must then hold exactly one
    // refresh.
    journal.clear();
    GlobalManager::Init();
    EXPECT_EQ(journal, std::vector<std::string>{"WindowID_Harvest:RefreshText"});
}

TEST_F(GameManagerTest, BuildConfigSetUp) {
    BuildConfig::m_IsLowOs = false;
    auto* go = Engine::GameObject::Create("BuildConfig");
    auto* bc = go->AddComponent<BuildConfig>();
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::Screen::NeverSleep);
    EXPECT_NE(go->GetComponent<Quorvel::Util::ShowFPS>(), nullptr);  // debug flag on off the phone
    EXPECT_EQ(BuildConfig::_curLanguage, bc->_customizeLanguage);
    EXPECT_EQ(BuildConfig::GetVantorResVersionName(), "0.1.0");
    EXPECT_FALSE(BuildConfig::IsLowOS());
    EXPECT_EQ(Engine::Application::vSyncCount(), 0);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(ConfigManager::I()->InitializeOver());

    struct Case {
        bool lowOs;
        int refresh, want;
    };
    // A low system gets 30 whatever the screen offers; otherwise the target is the refresh rate
    // capped at 60, so 120 gives 60 and 50 stays 50.
    const Case cases[] = {{true, 60, 30}, {false, 120, 60}, {false, 50, 50}, {false, 60, 60}};
    for (const auto& c : cases) {
        BuildConfig::m_IsLowOs = c.lowOs;
        Engine::Screen::SetRefreshRate(c.refresh);
        BuildConfig::SetSystemFrameRate();
        EXPECT_EQ(Engine::Application::targetFrameRate(), c.want) << c.refresh;
    }
    // Both values are static and outlive this test, so they are put back.
    BuildConfig::m_IsLowOs = false;
    Engine::Screen::SetRefreshRate(60);
}

}  // namespace
