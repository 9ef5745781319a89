#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IUpdateable.h"
#include "core/ListenerList.h"
#include "core/Singleton.h"
#include "lang/OnLangCallback.h"
#include "platform/IVideoRewarded.h"
#include "platform/ProductBean.h"

namespace Brenlow::UI {
struct UIContextData;
class UITutorialWindow;
}  // namespace Brenlow::UI

// The spine of the game: the game-data start-up, the per-frame loop over registered objects, the back
// key, bookkeeping on pause and quit, the click and window-opening throttles, the rewarded-video actions,
// delayed actions, the first-run grant and the one-time data wipe.
class GameManager : public Singleton<GameManager>,
                    public OnLangCallback,
                    public Brenlow::NativeBridge::IVideoRewarded {
public:
    static constexpr const char* FirstEnterGame = "FirstEnterGame";
    static constexpr const char* ClearDataKey = "QuillornClearKey3";
    static constexpr int64_t BtnClickInterval = 300;     // ms
    static constexpr int64_t EnterWindowInterval = 500;  // ms

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The game-data start-up for the level's layout, once per map load. A step that fails is reported
    // (StartupFailure) and ends the start-up with InitializeOver() false.
    void Initialize(const Brenlow::UI::UIContextData& data);
    bool InitializeOver() const { return iniOver; }

    // Ticked every frame in registration order; registering twice ticks once.
    void RegisterUpdateableObject(IUpdateable* obj);
    void DeregisterUpdateableObject(IUpdateable* obj);

    float SpeedUpRate() const { return _SpeedUpRate; }
    void ChangeSpeedUp(float rate) { _SpeedUpRate = rate; }

    // True when 300 ms passed since the last accepted click (then it plays the click sound).
    bool CanClickBtn();
    // Lets the next click pass.
    void ForceBtnClick();
    // True when 500 ms passed since the last accepted opening, or once when forced, and openings are not
    // forbidden.
    bool CanEnterWindow();
    bool ForceEnterWindow() const { return _forceEnterWindow; }
    void ForceEnterWindow(bool value) { _forceEnterWindow = value; }
    bool ForbidEnterWindow() const { return _forbidEnterWindow; }
    void ForbidEnterWindow(bool value) { _forbidEnterWindow = value; }

    // The action a rewarded video of the tag runs. Owners may share a tag (a window opened over another
    // asks for the same kind of video): the reward goes to the latest registration still held, and each
    // owner removes only its own, so the one below gets the tag back. A second registration of an owner
    // replaces its first.
    void RegistVideoAction(const std::string& onlyTag, const void* owner, std::function<void()> action);
    void DeregisterVideoAction(const std::string& onlyTag, const void* owner);
    void OnVideoRewardedCallback(const std::string& onlyTag) override;
    void ShowVideo(const std::string& tag, const std::string& adId, const std::string& area_id,
                   const std::string& scene_id, const std::string& pos);
    int GetBannerHeight();

    // Runs the action once after `delay` seconds of game time (unless the game manager goes first).
    void SetDelayAction(std::function<void()> action, float delay);
    // The tutorial overlay, made from its template under the window manager's top root when there is
    // none (an overlay that closed counts as none); null when the template is missing.
    Brenlow::UI::UITutorialWindow* GetTutorialWindow();
    // The overlay when it has been made, without making it.
    Brenlow::UI::UITutorialWindow* MadeTutorialWindow() const { return tutorialWindow.Get(); }
    // The overlay last made, or null once it closed. Windows test it before they report to the overlay.
    Brenlow::UI::UITutorialWindow* TutorialWindow() const;

    void OnLangChange(int lang) override;
    void OnBuyInAppHistory(Brenlow::NativeBridge::ProductType type,
                           const Brenlow::NativeBridge::ProductBean& bean);
    void OnOfflineManagerStateChange();
    // The one-time data wipe of this install.
    void CheckClearData();
    // The first-run grant of diamonds and gold; false when its global values are missing.
    bool CheckFirstEnterGame();

    // Switches of the windows, the window manager and the tutorial.
    bool EscapeValid = true;
    bool IsInTutorial = false;

    int64_t BtnClickTimer() const { return _BtnClickTimer; }
    int64_t EnterWindowTimer() const { return _EnterWindowTimer; }

private:
    bool RunStep(const char* what, const std::function<bool()>& step);

    bool iniOver = false;
    bool firstStartUp = true;  // no start-up of this process has finished yet
    Engine::Ref<Brenlow::UI::UITutorialWindow> tutorialWindow;
    int64_t _BtnClickTimer = 0;
    int64_t _EnterWindowTimer = 0;
    bool _forceEnterWindow = false;
    bool _forbidEnterWindow = false;
    // Not owned: an object deregisters before it goes.
    ListenerList<IUpdateable*, ListenerPass::AddedHeardInPass> _updateableObjects;
    float _SpeedUpRate = 1.0f;
    struct VideoAction {
        const void* owner;
        std::function<void()> action;
    };
    std::unordered_map<std::string, std::vector<VideoAction>> videoActionDic;  // latest last
};
