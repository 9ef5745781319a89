#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/IUpdateable.h"
#include "core/Singleton.h"
#include "core/UpdateList.h"
#include "lang/OnLangCallback.h"
#include "platform/ADManager.h"
#include "platform/ProductBean.h"
#include "sim/GrantAction.h"
#include "sim/PlayerHelper.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {
struct UIContextData;
class UITutorialWindow;
}  // namespace Brenlow::UI

// The spine of the game: the game-data start-up, the frame (the back key, then the update list), the
// bookkeeping on pause and quit, delayed actions, the first-run grant and the one-time data wipe. The
// window guard (ui/framework/UIWindowGuard.h), the update list (core/UpdateList.h) and the ads
// (platform/ADManager.h) answer under the names they have here too.
class GameManager : public Singleton<GameManager>, public OnLangCallback {
public:
    // The first-run grant's marker (GrantKind::FirstRun).
    static constexpr const char* FirstEnterGame = Brenlow::UI::GrantAction::FirstRunKey;
    static constexpr const char* ClearDataKey = Brenlow::UI::PlayerHelper::ClearKey;
    static constexpr int64_t BtnClickInterval = Brenlow::UI::UIWindowGuard::BtnClickInterval;
    static constexpr int64_t EnterWindowInterval = Brenlow::UI::UIWindowGuard::EnterWindowInterval;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The game-data start-up for the level's layout, once per map load. A step that fails is reported
    // (StartupFailure) and ends the start-up with InitializeOver() false.
    void Initialize(const Brenlow::UI::UIContextData& data);
    bool InitializeOver() const { return iniOver; }

    void RegisterUpdateableObject(IUpdateable* obj) { UpdateList::RegisterUpdateableObject(obj); }
    void DeregisterUpdateableObject(IUpdateable* obj) { UpdateList::DeregisterUpdateableObject(obj); }

    float SpeedUpRate() const { return _SpeedUpRate; }
    void ChangeSpeedUp(float rate) { _SpeedUpRate = rate; }

    bool CanClickBtn() { return Brenlow::UI::UIWindowGuard::CanClickBtn(); }
    void ForceBtnClick() { Brenlow::UI::UIWindowGuard::ForceBtnClick(); }
    bool CanEnterWindow() { return Brenlow::UI::UIWindowGuard::CanEnterWindow(); }
    bool ForceEnterWindow() const { return Brenlow::UI::UIWindowGuard::ForceEnterWindow(); }
    void ForceEnterWindow(bool value) { Brenlow::UI::UIWindowGuard::ForceEnterWindow(value); }
    bool ForbidEnterWindow() const { return Brenlow::UI::UIWindowGuard::ForbidEnterWindow(); }
    void ForbidEnterWindow(bool value) { Brenlow::UI::UIWindowGuard::ForbidEnterWindow(value); }
    int64_t BtnClickTimer() const { return Brenlow::UI::UIWindowGuard::BtnClickTimer(); }
    int64_t EnterWindowTimer() const { return Brenlow::UI::UIWindowGuard::EnterWindowTimer(); }
    // The window guard's two switches.
    bool& EscapeValid = Brenlow::UI::UIWindowGuard::EscapeValid;
    bool& IsInTutorial = Brenlow::UI::UIWindowGuard::IsInTutorial;

    void RegistVideoAction(const std::string& onlyTag, const void* owner, std::function<void()> action);
    void DeregisterVideoAction(const std::string& onlyTag, const void* owner);
    void OnVideoRewardedCallback(const std::string& onlyTag);
    void ShowVideo(const std::string& tag, const std::string& adId, const std::string& area_id,
                   const std::string& scene_id, const std::string& pos) {
        Brenlow::NativeBridge::ADManager::ShowVideo(tag, adId, area_id, scene_id, pos);
    }
    int GetBannerHeight() { return Brenlow::NativeBridge::ADManager::GetBannerHeight(); }

    // Runs the action once after `delay` seconds of game time (unless the game manager goes first).
    void SetDelayAction(std::function<void()> action, float delay);
    // The tutorial overlay, kept by the tutorial (TutorialOverlay): made when there is none, made
    // without making it, and the one up (null once it closed).
    Brenlow::UI::UITutorialWindow* GetTutorialWindow();
    Brenlow::UI::UITutorialWindow* MadeTutorialWindow() const;
    Brenlow::UI::UITutorialWindow* TutorialWindow() const;

    void OnLangChange(int lang) override;
    // A purchase history, granted through the store's one door (StoreGrants), which hears every history
    // the native layer passes on; this is the same grant for a caller holding the history itself.
    void OnBuyInAppHistory(Brenlow::NativeBridge::ProductType type,
                           const Brenlow::NativeBridge::ProductBean& bean);
    // The one-time data wipe of this install, a rule (PlayerHelper::CheckClearData).
    void CheckClearData();
    // The first-run grant of diamonds and gold (GrantAction); false when its global values are missing.
    bool CheckFirstEnterGame();

private:
    bool RunStep(const char* what, const std::function<bool()>& step);

    bool iniOver = false;
    bool firstStartUp = true;  // no start-up of this process has finished yet
    float _SpeedUpRate = 1.0f;
};

extern template class Singleton<GameManager>;
