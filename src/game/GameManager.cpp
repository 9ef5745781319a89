/*
 * Brings the game data up in a fixed order of steps, then drives each frame and keeps the books on
 * pause, resume and quit. One flag, iniOver, ties these together: it turns true only when the
 * whole start-up has succeeded, and until then frames, pauses and the saving on quit do nothing.
 * Ads, purchases, tutorial overlay and language changes are passed on to the classes that own
 * them.
 */
#include "game/GameManager.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/LogUtil.h"
#include "core/ResUtility.h"
#include "core/StartupFailure.h"
#include "core/StringFormat.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "events/PurchaseEvent.h"
#include "lang/GlobalManager.h"
#include "media/SpriteManager.h"
#include "platform/DKHelper.h"
#include "platform/NativeBridgeManager.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/StoreGrants.h"
#include "tutorial/TutorialOverlay.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"

using namespace Brenlow::UI;
using namespace Brenlow::NativeBridge;

void GameManager::Awake() {
    Singleton::Awake();
    GlobalManager::AddLangCallback(this);
}

void GameManager::OnDestroy() {
    // The static registries must not keep a destroyed listener.
    GlobalManager::RemoveLangCallback(this);
}

// Turns the two ways a step can fail, returning false or throwing a std::exception, into one
// reported failure. The exception's text is added to the report; a plain false gives the step's
// name alone.
bool GameManager::RunStep(const char* what, const std::function<bool()>& step) {
    bool ok = false;
    std::string why;
    try {
        ok = step();
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (ok) return true;
    StartupFailure::Report(std::string("GameManager.Initialize: ") + what + (why.empty() ? "" : ": " + why));
    return false;
}

// The steps are joined by &&, so the first failure skips all later ones. Their order matters:
// saves are loaded before the first-run grant, the production engine and the stored language use
// them.
void GameManager::Initialize(const UIContextData& data) {
    // Cleared first, so a repeated call for another map stops the frame updates until the new
    // start-up has finished.
    iniOver = false;
    const bool done =
        RunStep("save files (SaveInfoManager.Initialize)",
                [&] {
                    SaveInfoManager* save = SaveInfoManager::I();
                    save->Initialize(data);
                    // Initialize returns no result here, so success is read back from the
                    // manager's own flag.
                    return save->InitializeOver();
                }) &&
        RunStep("sprite atlases (SpriteManager.Initialize)",
                [] {
                    SpriteManager::I()->Initialize();
                    return true;
                }) &&
        RunStep("first-run grant (CheckFirstEnterGame)", [this] { return CheckFirstEnterGame(); }) &&
        RunStep("production engine (ProfitManager.Initialize)",
                [] {
                    ProfitManager* profit = ProfitManager::I();
                    profit->Initialize();
                    return profit->InitializeOver();
                }) &&
        RunStep("tutorial steps of the previous level (UIOutManager.CompleteLvTul)",
                [] {
                    int level = PlayerHelper::GetProgressionLevel();
                    // Level 1 has no level before it; at level 3 this completes the tutorial steps
                    // of level 2.
                    if (level > 1) UIOutManager::I()->CompleteLvTul(level - 1);
                    return true;
                }) &&
        RunStep("stored language (SaveInfoManager.ChangeLanguaue)", [] {
            SaveInfoManager* save = SaveInfoManager::I();
            // Missing settings or a negative language leave the current language alone, and the
            // step still succeeds.
            if (SettingInfo* s = save->SettingInfo_Save(); s && s->language >= 0)
                save->ChangeLanguaue(s->language);
            return true;
        });
    // Leaves iniOver false and firstStartUp untouched, so a later successful call still counts as
    // the process's first.
    if (!done) return;
    UIWindowGuard::StampBtnClick();
    Debuger::EnableDebugLog(LogUtil::_isDebug);
    SaveInfoManager::I()->SaveAll();
    SaveInfoManager::I()->WriteDelay(SaveInfoManager::GameWriteDelay);
    SaveInfoManager::I()->WriteInBackground(true);
    // Stamped before the time away is measured, in the same order as on resume.
    PlayerHelper::SetLastEnterGameTime(TimeUtility::GetCurrentTimestamp());
    // Only the process's first map finds the last run's leave time; a later one (a level-up's map switch)
    // comes in the middle of play, which is no time away.
    if (firstStartUp) {
        MineralCaveHelper::OfflineCheckDue(true);
        ProfitManager::I()->MeasureTimeAway();
    }
    firstStartUp = false;
    // The history's answer is granted by StoreGrants.
    if (!PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine))
        NativeBridgeManager::GetBuyProductHistory(ProductType::INAPP);
    // Set last, because it opens Update and the pause handling to the data prepared above.
    iniOver = true;
}

bool GameManager::CheckFirstEnterGame() {
    // Owned means the grant was made in an earlier run. That is a success here, so the start-up
    // goes on without granting twice.
    if (GrantAction::Query(GrantKind::FirstRun).refusal == ActionRefusal::Owned) return true;
    return GrantAction::Execute(GrantKind::FirstRun);
}

void GameManager::CheckClearData() {
    PlayerHelper::CheckClearData();
}

// A frame runs only when this start-up and the three managers all report ready; otherwise the back
// key and the update list both wait.
void GameManager::Update() {
    if (!iniOver) return;
    if (!ConfigManager::I()->InitializeOver()) return;
    if (!SaveInfoManager::I()->InitializeOver()) return;
    if (!ProfitManager::I()->InitializeOver()) return;
    // The back key is ignored while the window guard has switched it off or a tutorial is running.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Back) && UIWindowGuard::EscapeValid &&
        !UIWindowGuard::IsInTutorial)
        UIManager::I()->PopNavigationWindow();
    const float pt = Engine::Time::deltaTime();
    // Passes the sped-up time first and the real frame time second: at rate 2 and a frame of 0.02
    // s, the list gets 0.04 and 0.02.
    UpdateList::Tick(_SpeedUpRate * pt, pt);
}

void GameManager::RegistVideoAction(const std::string& onlyTag, const void* owner,
                                    std::function<void()> action) {
    // Without an ad manager the registration is dropped and the action never runs through it.
    if (ADManager* ads = ADManager::I()) ads->RegistVideoAction(onlyTag, owner, std::move(action));
}

void GameManager::DeregisterVideoAction(const std::string& onlyTag, const void* owner) {
    if (ADManager* ads = ADManager::Find()) ads->DeregisterVideoAction(onlyTag, owner);
}

void GameManager::OnVideoRewardedCallback(const std::string& onlyTag) {
    if (ADManager* ads = ADManager::Find()) ads->OnVideoRewardedCallback(onlyTag);
}

// The wait is handed to Invoke, so it belongs to this component and ends with it.
void GameManager::SetDelayAction(std::function<void()> action, float delay) {
    Invoke(std::move(action), delay);
}

UITutorialWindow* GameManager::TutorialWindow() const {
    return TutorialOverlay::Current();
}

UITutorialWindow* GameManager::MadeTutorialWindow() const {
    return TutorialOverlay::Made();
}

UITutorialWindow* GameManager::GetTutorialWindow() {
    return TutorialOverlay::Get();
}

void GameManager::OnLangChange(int) {
    // The new language number is not needed: the window manager is told to refresh its texts.
    UIManager::I()->RefreshText();
}

// Copies code, price and order id of each entry into a purchase event. The product type shrinks to
// a flag that is true only for INAPP.
void GameManager::OnBuyInAppHistory(ProductType type, const ProductBean& bean) {
    std::vector<PurchaseItem> products;
    for (const auto& info : bean.lists()) products.push_back({info._code, info._price, info._orderID});
    StoreGrants::Grant(
        PurchaseEvent{PurchaseEventType::BuyHistory, type == ProductType::INAPP, std::move(products)});
}

void GameManager::OnApplicationPause(bool paused) {
    // Before the start-up is over there is no loaded progress to save or to measure time against.
    if (!iniOver) return;
    if (Debuger::EnableDebug()) Debuger::Log(StringFormat::Format("游戏是否暂停了:{0}", paused), 5);
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    if (paused) {
        if (SaveInfoManager* save = SaveInfoManager::Find()) save->SaveAll();  // the app may not come back
        PlayerHelper::SetLastQuitGameTime(now);
        // Stamps the moment production goes offline, which the resume branch below then settles;
        // both apply only once the cave is unlocked.
        if (MineralCaveHelper::HasUnlockMinerCave()) MineralCaveHelper::SetOfflineMineralProduceTime();
    } else {
        PlayerHelper::SetLastEnterGameTime(now);
        // Measured first, then CheckOffline acts on the time away.
        ProfitManager::I()->MeasureTimeAway();
        ProfitManager::I()->CheckOffline();
        if (MineralCaveHelper::HasUnlockMinerCave()) MineralCaveHelper::CheckOfflineMineralProduce();
    }
}

void GameManager::OnApplicationQuit() {
    Debuger::Log("游戏结束了", 5);
    // Skipped when the start-up never finished, so a failed run neither saves nor moves the quit
    // time.
    if (iniOver) {
        if (SaveInfoManager* save = SaveInfoManager::Find()) save->SaveAll();
        PlayerHelper::SetLastQuitGameTime(TimeUtility::GetCurrentTimestamp());
        MineralCaveHelper::SetOfflineMineralProduceTime();
    }
    // Runs whether or not the start-up finished.
    DKHelper::ClearSendInThisTimeKey();
}

// The one instantiation that the header's extern template declaration refers to; without it the
// singleton's members would be missing at link time.
template class Singleton<GameManager>;
