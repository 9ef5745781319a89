/*
 * Declares the card reveal: a caller starts it through Show, and the protected overrides give
 * GachaRevealItem the parts to pop, the image to copy for fliers and the way to count. The bar's
 * image holds the current fill itself, so only the card limit is kept as extra state here.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/meta/GachaRevealItem.h"

namespace Brenlow::UI {

// The card reveal of the gacha: the manager's card with a bar toward its next level, filled while the
// cards won fly one by one into the card icon.
class MMAnimItem : public GachaRevealItem {
public:
    static constexpr const char* NamePlaceholder = "经理RR碎片xx";

    Engine::Ref<Engine::UI::Text> m_TitleText;
    Engine::Ref<Engine::UI::Image> m_IconBG;
    Engine::Ref<Engine::UI::Image> m_Head;
    Engine::Ref<Engine::Transform> m_CardValueBG;
    // Its fill amount is the bar's progress from 0 to 1; CountUp reads it back through fill() to
    // decide how far to go.
    Engine::Ref<Engine::UI::Image> m_CardValueProcess;
    Engine::Ref<Engine::UI::Text> m_CardProgressText;
    Engine::Ref<Engine::UI::Image> m_CardIcon;
    Engine::Ref<Engine::UI::Text> m_NumText;

    // Hands v each widget reference with its name, so a new widget field needs its own line here
    // to be visited.
    template <class V>
    void Fields(V& v) {
        v("m_TitleText", m_TitleText);
        v("m_IconBG", m_IconBG);
        v("m_Head", m_Head);
        v("m_CardValueBG", m_CardValueBG);
        v("m_CardValueProcess", m_CardValueProcess);
        v("m_CardProgressText", m_CardProgressText);
        v("m_CardIcon", m_CardIcon);
        v("m_NumText", m_NumText);
    }

    // originNum is the count the bar starts from, addnum the cards won, and maxNum the count that
    // fills the bar; zero or less means a full bar.
    void Show(const std::string& name, const std::string& bgSprite, const std::string& headSprite,
              const std::string& cardIcon, int addnum, int originNum, int maxNum);
    int maxNum() const { return _maxNum; }
    float fill() const { return m_CardValueProcess ? m_CardValueProcess->fillAmount() : 0.0f; }

protected:
    std::vector<Engine::Transform*> PoppedParts() const override;
    // The same size for each index, matching the scale ShowEndValues sets directly.
    float PoppedScale(int) const override { return 1.0f; }
    void ShowCount(int count) override;
    void ShowEndValues() override;
    Engine::Routine CountUp() override;
    Engine::UI::Image* FlierTemplate() const override { return m_CardIcon.Get(); }
    Engine::Transform* FlightFrom() const override { return m_Head ? m_Head->transform() : nullptr; }

private:
    float Fill(int count) const;
    // Zero until Show runs, which Fill treats as a full bar.
    int _maxNum = 0;
};

}  // namespace Brenlow::UI
