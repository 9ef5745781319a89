#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/ReceiveWindowContextData.h"

namespace Brenlow::UI {

// The reward popup: one cash or diamond pack over a spinning light, or a two-column grid of rewards.
// It can be closed once its pop-in has ended; the caller's action runs after the pop-out.
class UIReceiveWindow : public DialogWindowBase {
public:
    static constexpr float LightTurnSeconds = 4.0f;
    static constexpr float CellGap = 20.0f;

    Engine::Ref<Engine::UI::RectTransform> m_moreTf;  // the grid; its first child is the cell template
    Engine::Ref<Engine::Transform> m_lightTf;
    Engine::Ref<Engine::UI::Image> m_image;
    Engine::Ref<Engine::UI::Text> m_Content;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    std::shared_ptr<Engine::Sprite> m_managerSp;
    std::vector<std::shared_ptr<Engine::Sprite>> m_sprites;  // by ReceiveType 0 to 8

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;

    void SetContentInfo();
    void SetMoreInfo(const std::vector<ReceiveInfo>& list);
    void CloseBtnOnClick();
    bool CanClose() const { return m_canClose; }

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_moreTf", m_moreTf);
        v("m_lightTf", m_lightTf);
        v("m_image", m_image);
        v("m_Content", m_Content);
        v("m_CloseBtn", m_CloseBtn);
        v("m_managerSp", m_managerSp);
        v("m_sprites", m_sprites);
    }

private:
    std::shared_ptr<Engine::Sprite> Sprite(size_t index) const {
        return index < m_sprites.size() ? m_sprites[index] : nullptr;
    }

    bool m_canClose = false;
    std::shared_ptr<ReceiveWindowContextData> data;
};

}  // namespace Brenlow::UI
