/*
 * Fills the card reveal with its name, pictures and starting bar, then calls Begin and supplies
 * the steps it overrides from GachaRevealItem. Show stores _maxNum before it touches the bar,
 * because Fill and ShowCount both read it. CountUp walks _originNum up to _tarNum while the bar
 * grows, and ShowEndValues jumps straight to that same end.
 */
#include "ui/meta/MMAnimItem.h"

#include <algorithm>

#include "core/StringFormat.h"
#include "lang/LangTextManager.h"
#include "media/SpriteManager.h"

namespace Brenlow::UI {

void MMAnimItem::Show(const std::string& name, const std::string& bgSprite, const std::string& headSprite,
                      const std::string& cardIcon, int addnum, int originNum, int maxNum) {
    if (m_TitleText)
        m_TitleText->SetText(LangTextManager::HasTextKey(name) ? LangTextManager::GetText(name)
                                                               : NamePlaceholder);
    // Pairs each picture with its sprite name; where the image is unset or no sprite is found, the
    // picture already there stays.
    const std::pair<const Engine::Ref<Engine::UI::Image>*, const std::string*> pictures[] = {
        {&m_IconBG, &bgSprite}, {&m_Head, &headSprite}, {&m_CardIcon, &cardIcon}};
    for (const auto& [image, sprite] : pictures)
        if (*image)
            if (auto found = SpriteManager::GetManagerSprite(*sprite)) (*image)->SetSprite(found);
    if (m_NumText) m_NumText->SetText(StringFormat::Format("+{0}", addnum));
    _maxNum = maxNum;
    if (m_CardValueProcess) m_CardValueProcess->SetFillAmount(Fill(originNum));
    Begin(addnum, originNum);
}

// The order is title, background, value bar; an entry is null when its widget is unset, so callers
// must check, as ShowEndValues does.
std::vector<Engine::Transform*> MMAnimItem::PoppedParts() const {
    return {m_TitleText ? m_TitleText->transform() : nullptr, m_IconBG ? m_IconBG->transform() : nullptr,
            m_CardValueBG.Get()};
}

float MMAnimItem::Fill(int count) const {
    // A manager at its top level needs no more cards: the bar stays full.
    if (_maxNum <= 0) return 1.0f;
    // With _maxNum 4, a count of 3 gives 0.75 and a count of 6 is capped at 1.
    return std::min(1.0f, static_cast<float>(count) / static_cast<float>(_maxNum));
}

void MMAnimItem::ShowCount(int count) {
    if (m_CardProgressText) m_CardProgressText->SetText(StringFormat::Format("{0}/{1}", count, _maxNum));
}

Engine::Routine MMAnimItem::CountUp() {
    const float step = 1.0f / static_cast<float>(_addNum);
    while (_originNum < _tarNum) {
        ++_originNum;
        const float target = Fill(_originNum);
        // A full bar has nothing left to grow, so a wait paces the count instead: with _addNum 5
        // that is 0.2 s a card.
        if (fill() >= 1.0f) {
            co_await Engine::WaitForSeconds{step};
        } else {
            // The image is tested again on each pass because it may go away while the routine is
            // suspended. The cap at target keeps the last 0.01 step from overshooting.
            while (m_CardValueProcess && fill() < target) {
                m_CardValueProcess->SetFillAmount(std::min(target, fill() + 0.01f));
                co_await Engine::WaitForSeconds{0.01f};
            }
        }
        ShowCount(_originNum);
    }
}

void MMAnimItem::ShowEndValues() {
    if (m_CardValueProcess) m_CardValueProcess->SetFillAmount(Fill(_tarNum));
    // Also makes CountUp's loop condition false, should that routine still resume.
    _originNum = _tarNum;
    ShowCount(_tarNum);
    for (Engine::Transform* part : PoppedParts())
        if (part) part->SetLocalScale({1, 1, 1});
}

}  // namespace Brenlow::UI
