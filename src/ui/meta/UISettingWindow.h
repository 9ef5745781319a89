#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

// The settings the HUD opens: three switches (sound effects, music, vibration), each applied and stored
// at once, and the rating, feedback, policy, terms and language buttons. The switches hold no state of
// their own: the audio manager and the UI settings store do. Middle site, sortID 1, opens and closes at
// once.
class UISettingWindow : public UIWindowBase, public IWindowAnimation {
public:
    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::UI::RectTransform> m_Top;
    // Sprite 0 on, sprite 1 off.
    std::vector<std::shared_ptr<Engine::Sprite>> _musicSps, _bgmSps, _shockSps;
    Engine::Ref<Engine::UI::Image> musicImage, bgmImage, shockImage;
    float windowY = 0.0f;
    std::function<void()> hideAction;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_Top", m_Top);
        v("_musicSps", _musicSps);
        v("_bgmSps", _bgmSps);
        v("_shockSps", _shockSps);
        v("musicImage", musicImage);
        v("bgmImage", bgmImage);
        v("shockImage", shockImage);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;

    void CloseBtnOnClick();
    void OnClickSound();
    void OnClickBgm();
    void OnClickShock();
    void OnClickMarkUs();
    void OnClickFeedback();
    void OnClickPrivate();
    void OnClickService();
    void OnClickLanguage();

private:
    void RefreshSwitches();
    void Bind(const char* path, void (UISettingWindow::*onClick)());

    bool placedBelowNotch = false;
};

}  // namespace Brenlow::UI
