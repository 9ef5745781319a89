/*
 * Fills one bonus row in one of two layouts: numbers under m_Num or machine pictures under m_Skin.
 * Each SetInfo form switches its own part on and the other off, so a row can change layout between
 * calls. EffectTypeOf turns a configured name into the kind that SetInfo and ValueText work with.
 */
#include "ui/meta/ManagerEffect.h"

#include "core/Debuger.h"
#include "core/ShownNumber.h"
#include "engine/core/GameObject.h"
#include "media/SpriteManager.h"
#include "ui/meta/MetaWidgets.h"

namespace Brenlow::UI {

using MetaWidgets::SetActive;

// Compares the exact name with ToString of each value from 1 up to outfit, so a kind numbered
// after outfit would not be found.
ManagerEffectType ManagerEffect::EffectTypeOf(const std::string& name) {
    for (int k = 1; k <= static_cast<int>(ManagerEffectType::outfit); ++k)
        if (ToString(static_cast<ManagerEffectType>(k)) == name) return static_cast<ManagerEffectType>(k);
    return ManagerEffectType::Invaild;
}

std::string ManagerEffect::ValueText(ManagerEffectType type, int value) {
    switch (type) {
        case ManagerEffectType::cash:
        case ManagerEffectType::speed:
            return "+" + ShownNumber::Count(value) + "%";
        case ManagerEffectType::worker:
        case ManagerEffectType::capacity:
            return "+" + ShownNumber::Count(value);
        default:
            return "";
    }
}

void ManagerEffect::SetInfo(ManagerEffectType type, const std::string& titleStr, int currentValue,
                            int nextValue) {
    SetActive(m_Num.Get(), true);
    SetActive(m_Skin.Get(), false);
    if (auto* t = m_LeftTitleText.Get()) t->SetText(titleStr);
    if (currentValue == nextValue) SetActive(m_NextValue.Get(), false);
    // An outfit has no number to show, so it leaves with just the title set and without the error
    // below.
    if (type == ManagerEffectType::outfit) return;
    // Stops the kinds for which ValueText returns an empty text before they can blank the two
    // labels.
    if (type != ManagerEffectType::cash && type != ManagerEffectType::speed &&
        type != ManagerEffectType::worker && type != ManagerEffectType::capacity) {
        Debuger::LogError("ManagerEffect: " + ToString(type) + " is no number bonus");
        return;
    }
    if (auto* t = m_CurrentValue.Get()) t->SetText(ValueText(type, currentValue));
    if (auto* t = m_NextValue.Get()) t->SetText(ValueText(type, nextValue));
}

// The kind is ignored here; areaType and subID choose the sprites.
void ManagerEffect::SetInfo(ManagerEffectType /*effectType*/, const std::string& titleStr, int originSkinID,
                            int tarSkinID, AreaType areaType, int subID) {
    SetActive(m_Num.Get(), false);
    SetActive(m_Skin.Get(), true);
    if (auto* t = m_LeftTitleText.Get()) t->SetText(titleStr);
    // Stays null for any other area or cutting kind, and both pictures then keep the sprites they
    // had. Cutting with subID 230002, for example, takes both looks from the strip sprites.
    SpriteManager::SpritePtr (*look)(int) = nullptr;
    if (areaType == AreaType::Peeling) look = &SpriteManager::GetPeelingSprite;
    if (areaType == AreaType::Cutting && subID == 230002) look = &SpriteManager::GetStripSprite;
    if (areaType == AreaType::Cutting && subID == 230001) look = &SpriteManager::GetPlankSprite;
    if (look) {
        if (auto* i = m_OriginIcon.Get()) i->SetSprite(look(originSkinID));
        if (auto* i = m_TarIcon.Get()) i->SetSprite(look(tarSkinID));
    }
    // When the look does not change, just the current picture is left showing.
    if (originSkinID == tarSkinID) SetActive(m_TarIcon.Get(), false);
}

}  // namespace Brenlow::UI
