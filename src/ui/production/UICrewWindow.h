/*
 * Fills the texts of a crew window and turns its saved record and level table into the plain level
 * rows that the base class draws. The base calls LoadRecord first, which sets the record, its
 * level row and the following one; the other methods read those three until the next load.
 * Subclasses supply the save set, the table and the wording.
 */
#pragma once

#include <string>
#include <vector>

#include "core/BigNum.h"
#include "core/OrderedMap.h"
#include "core/StringFormat.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/SaveInfoManager.h"
#include "save/SaveSets.h"
#include "save/Tree.h"
#include "save/Worker.h"
#include "sim/LevelUpAction.h"
#include "ui/production/UILevelWindowBase.h"

namespace Brenlow::UI {

// What the lumberjack and planter windows share beyond the level frame: the crew's gains and size (the
// level-up action enlarges the crew and sends each new member to a free tree). Info is the saved crew
// record (`workers`), Config its level row (`goldValue`, `quantity`).
template <class Info, class Config>
class UICrewWindow : public UILevelWindowBase {
public:
    template <class V>
    void Fields(V& v) {
        LevelWindowFields(v);
    }

    Tree* GetFreeTree() { return LevelUpAction::GetFreeCrewTree(); }
    // The new members of the last level-up, in order.
    const std::vector<Worker*>& AddedMembers() const { return lastLevelUp.members; }

    void RefreshText() override {
        UILevelWindowBase::RefreshText();
        // The base RefreshText has already run; without both level rows the crew's own texts stay
        // as they were.
        if (!current || !next) return;
        // A text with a placeholder, used twice below: for the gold of this level and for the gain
        // of the next.
        const std::string perTree = LangTextManager::GetText(LangTextKey::ui_forest_label_pertree);
        if (m_TitleText)
            m_TitleText->SetText(StringFormat::Format("LV{0}\u00b7{1}", current->level, CrewName()));
        if (m_GoldText)
            m_GoldText->SetText(
                StringFormat::Format(perTree, BigNum(std::string_view(current->goldValue)).ToString()));
        if (m_SpeedText) m_SpeedText->SetText(SpeedLine(*current));
        // At the top level there is neither a price nor a gain to show, so those two texts are
        // left alone.
        if (isMaxLevel) return;
        if (m_LvUpText) m_LvUpText->SetText(price.ToString());
        // The gold values are stored as text, so they are subtracted as BigNum: "150" after "100"
        // shows a gain of 50.
        const BigNum gain =
            BigNum(std::string_view(next->goldValue)) - BigNum(std::string_view(current->goldValue));
        if (m_NextLevelText) m_NextLevelText->SetText("+" + StringFormat::Format(perTree, gain.ToString()));
    }

protected:
    virtual OrderedMap<std::string, Info>* Set() const = 0;
    virtual const Config* ConfigOf(int level) const = 0;
    virtual const std::vector<Config>& Table() const = 0;
    virtual std::string CrewName() const = 0;
    virtual std::string SpeedLine(const Config& row) const = 0;

    bool LoadRecord() override {
        OrderedMap<std::string, Info>* set = Set();
        currentInfo = set ? set->TryGet(areaID) : nullptr;
        if (!currentInfo) return false;
        current = ConfigOf(currentInfo->level);
        next = ConfigOf(currentInfo->level + 1);
        // The top level needs a following row from ConfigOf as well, otherwise the load counts as
        // failed.
        return current && next;
    }
    int RecordLevel() const override { return currentInfo ? currentInfo->level : 0; }
    LevelRow Row(int level) const override {
        const Config* row = ConfigOf(level);
        return row ? LevelRow::Of(*row, row->quantity) : LevelRow{};
    }
    std::vector<LevelRow> Rows() const override {
        std::vector<LevelRow> rows;
        // Must build rows the way Row does, because the effect panel compares the measure of a row
        // from here with that of a row from there.
        for (const Config& row : Table()) rows.push_back(LevelRow::Of(row, row.quantity));
        return rows;
    }
    int GuideID() const override { return 1; }
    void FillEffectPanel() override {
        // A measure of 3 now and 5 at the milestone shows "+2".
        if (m_EffectText2 && nextEffectConfig)
            m_EffectText2->SetText(
                StringFormat::Format("+{0}", nextEffectConfig->measure - currentConfig.measure));
    }

    Info* currentInfo = nullptr;
    const Config* current = nullptr;
    const Config* next = nullptr;
};

}  // namespace Brenlow::UI
