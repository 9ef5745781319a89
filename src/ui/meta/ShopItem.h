#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sim/ShopItemInfo.h"
#include "sim/VideoLimitBean.h"
#include "ui/framework/QWButton.h"

namespace Brenlow::UI {

// One row of the shop's box, cash and diamond sections: the good's amount, its price and, for the two
// video goods, the videos left today. A tap on the price button becomes the shop's purchase callback,
// unless today's videos are used up; a tap on the picture asks the shop for the box description. The
// first box shows "Free" while the box guide is pending.
class ShopItem : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> m_dscImage;
    Engine::Ref<Engine::UI::Text> m_CountText;
    Engine::Ref<Engine::UI::Text> m_PriceText;
    Engine::Ref<Engine::UI::Text> m_BuyCountText;
    Engine::Ref<Engine::GameObject> m_BuyCountObj;
    Engine::Ref<QWButton> m_ymbutton;

    template <class V>
    void Fields(V& v) {
        v("m_dscImage", m_dscImage);
        v("m_CountText", m_CountText);
        v("m_PriceText", m_PriceText);
        v("m_BuyCountText", m_BuyCountText);
        v("m_BuyCountObj", m_BuyCountObj);
        v("m_ymbutton", m_ymbutton);
    }

    void Awake() override;

    void SetItemInfo(ShopItemInfo* info, std::function<void(ShopItemInfo&)> onCallback,
                     std::function<void(ShopItem&)> onDscCallback = nullptr);
    void UpVideoLimitBean(const VideoLimitBean& bean);
    void UpFragmentFreeButtonView();
    Engine::Transform* GetDscImageTf() const { return m_dscImage ? m_dscImage->transform() : nullptr; }
    ShopItemInfo* GetShopItemInfo() const { return m_shopItemInfo; }
    const std::optional<VideoLimitBean>& videoLimit() const { return m_videoLimit; }
    bool isFirstFragment = false;

    void OnPriceClick();
    void OnDscClick();
    // A video good whose videos of today are all watched: its price button is greyed, and a tap on it
    // says so.
    bool VideosSpent() const;

private:
    void ShowVideoSpent(bool spent);
    static void SayVideosSpent();

    ShopItemInfo* m_shopItemInfo = nullptr;  // a catalogue record, which lives for the process
    std::function<void(ShopItemInfo&)> m_onCallback;
    std::function<void(ShopItem&)> m_onDscCallback;
    std::optional<VideoLimitBean> m_videoLimit;
};

}  // namespace Brenlow::UI
