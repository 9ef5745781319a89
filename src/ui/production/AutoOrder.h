#pragma once

#include <cstdint>

#include "core/BigNum.h"
#include "core/IUpdateable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

struct OrderInfo;
class OrderMakingItemProp;
class UIReception2Window;

// The reception window's auto-order tab: the sales manager (global manager 81111112) brings orders of his
// own, one at a time. Three contents:
//   offer    neither owned nor rented: buy him for diamonds (global value 21), or once a day rent him
//            for an hour by video;
//   waiting  owned or rented, no auto order yet: the seconds to the next one, and a video that skips them;
//   making   an auto order runs: its first good with its progress, its fame and its gold.
// The auto orders themselves are the rules' (OrderHelper); the panel reads them when it redraws.
class AutoOrder : public Engine::Component, public IUpdateable {
public:
    static constexpr int ManagerID = 81111112;
    static constexpr int RentHours = 1;
    static constexpr const char* RentVideoTag = "AD_TEMPHIRE_AUTOORDER";
    static constexpr const char* RentAdID = "ADID_TEMPHIRE_AUTOORDER";
    static constexpr const char* SkipVideoTag = "ORDER_WAIT";
    static constexpr const char* SkipAdID = "ADID_SKIP_ORDER_WAIT";
    static constexpr const char* WindowName = "WindowID_Reception";

    Engine::Ref<Engine::UI::Text> m_DialogText;
    Engine::Ref<Engine::GameObject> m_Making;
    Engine::Ref<OrderMakingItemProp> m_prop;
    Engine::Ref<Engine::UI::Text> m_OrderPopularityText;
    Engine::Ref<Engine::UI::Text> m_OrderTotalValueText;
    Engine::Ref<Engine::GameObject> m_BtnList;
    Engine::Ref<Engine::UI::Button> m_BuyBtn;
    Engine::Ref<Engine::UI::Text> m_BuyBtnText;
    Engine::Ref<Engine::UI::Button> m_TempHireBtn;
    Engine::Ref<Engine::UI::Text> m_TempHireBtnText;
    Engine::Ref<Engine::UI::Button> m_ADBtn;

    UIReception2Window* window = nullptr;  // set by the window when it is made

    template <class V>
    void Fields(V& v) {
        v("m_DialogText", m_DialogText);
        v("m_Making", m_Making);
        v("m_prop", m_prop);
        v("m_OrderPopularityText", m_OrderPopularityText);
        v("m_OrderTotalValueText", m_OrderTotalValueText);
        v("m_BtnList", m_BtnList);
        v("m_BuyBtn", m_BuyBtn);
        v("m_BuyBtnText", m_BuyBtnText);
        v("m_TempHireBtn", m_TempHireBtn);
        v("m_TempHireBtnText", m_TempHireBtnText);
        v("m_ADBtn", m_ADBtn);
    }

    void Awake() override;
    void OnDestroy() override;

    void Init(UIReception2Window* owner) { window = owner; }
    // A refresh asked for (a tab switch, a reception request, a purchase or a reward): counted under
    // "Add_OrderRefresh_SaveKey", the skip button reported as shown, then the panel drawn again.
    void RefreshShow();
    // The panel drawn again from the saved state, uncounted: what the countdown does when it runs out.
    void Redraw();
    // Texts of the current language.
    void RefreshText();
    void DisableAll();
    void TempHire();
    void ADReward();
    void BuyBtnOnClick();
    void TempHireBtnOnClick();
    void ADBtnOnClick();
    void OnUpdate(float at, float pt) override;
    void Tick();

    bool NeedCountDown() const { return needCountDown; }
    int64_t CountDown() const { return countDown; }
    const BigNum& BuyCost() const { return buyCost; }
    const OrderInfo* ShownOrder() const { return order; }

private:
    void ShowCountDown();

    OrderInfo* order = nullptr;
    BigNum buyCost = BigNum(300);
    bool needCountDown = false;
    float timer = 0.0f;
    int64_t countDown = 0;
};

}  // namespace Brenlow::UI
