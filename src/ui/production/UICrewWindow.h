#pragma once

#include <string>
#include <vector>

#include "config/ProgressionConfig.h"
#include "core/BigNum.h"
#include "core/Debuger.h"
#include "core/OrderedMap.h"
#include "core/StringFormat.h"
#include "events/AnimStartEvent.h"
#include "events/anim/ForestAnimContext.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/SaveInfoManager.h"
#include "save/SaveInfoType.h"
#include "save/SaveSets.h"
#include "save/Tree.h"
#include "save/Worker.h"
#include "ui/production/UILevelWindowBase.h"

namespace Brenlow::UI {

// A tree no crew member works on, for a new member to walk to: the first forests' free trees in save
// order until four or more are found, one of them drawn with the engine's random source. None when no
// forest has a free tree.
Tree* GetFreeCrewTree();

// What the lumberjack and planter windows share beyond the level frame: the crew's gains and size, and
// the level-up that enlarges the crew and sends each new member to a free tree. Info is the saved crew
// record (`workers`, `toolID`), Config its level row (`goldValue`, `quantity`).
template <class Info, class Config>
class UICrewWindow : public UILevelWindowBase {
public:
    template <class V>
    void Fields(V& v) {
        LevelWindowFields(v);
    }

    Tree* GetFreeTree() { return GetFreeCrewTree(); }
    // The new members of the last level-up, in order.
    const std::vector<int>& AddedMembers() const { return addedIDs; }

    void LevelUp() override {
        if (!LoadRecord() || !current || !next) return;
        const Config& from = *current;  // the rows of the old and the new level
        const Config& to = *next;
        NextLevel(*currentInfo, to);
        std::vector<Worker*> added;
        addedIDs.clear();
        if (from.quantity < to.quantity) {
            if (currentInfo->workers.empty()) {
                Debuger::LogError(areaID + ": a crew without members cannot number new ones");
            } else {
                const int first = currentInfo->workers[0].ID;
                for (int k = from.quantity; k < to.quantity; ++k) {
                    Worker member;
                    member.ID = first - first % 1000 + static_cast<int>(currentInfo->workers.size());
                    member.areaID = currentInfo->areaID;
                    currentInfo->workers.push_back(member);
                    added.push_back(&currentInfo->workers.back());
                    addedIDs.push_back(member.ID);
                }
            }
        }
        const bool changedTool = to.effectValue >= 1;
        if (changedTool) {
            currentInfo->toolID = to.effectValue;
            currentInfo->skinID = to.effectValue;
        }
        SaveInfoManager::I()->WriteSaveInfo(SaveKind());
        const int level = currentInfo->level;
        const int skinID = currentInfo->skinID;
        const int toolID = currentInfo->toolID;
        RefreshShow();
        Announce(level, skinID, toolID, false, changedTool, 1.0);
        for (Worker* member : added) {
            Tree* tree = GetFreeTree();
            if (!tree) {
                // Saved already: the scene brings the member onto the map at the next start.
                Debuger::LogWarning(areaID + ": no free tree for new member " + std::to_string(member->ID) +
                                    "; it comes onto the map at the next start");
                continue;
            }
            auto context = std::make_shared<ForestAnimContext>();
            context->type = AddType();
            context->areaID = tree->areaID;
            context->worker = member;
            context->tree = tree;
            AnimStartEvent::Trigger(UIAnimType::Forest, context);
        }
    }

    void RefreshText() override {
        UILevelWindowBase::RefreshText();
        if (!current || !next) return;
        const std::string perTree = LangTextManager::GetText(LangTextKey::ui_forest_label_pertree);
        if (m_TitleText)
            m_TitleText->SetText(StringFormat::Format("LV{0}\u00b7{1}", current->level, CrewName()));
        if (m_GoldText)
            m_GoldText->SetText(
                StringFormat::Format(perTree, BigNum(std::string_view(current->goldValue)).ToString()));
        if (m_SpeedText) m_SpeedText->SetText(SpeedLine(*current));
        if (isMaxLevel) return;
        price = BigNum(std::string_view(next->priceValue));
        if (m_LvUpText) m_LvUpText->SetText(price.ToString());
        const BigNum gain =
            BigNum(std::string_view(next->goldValue)) - BigNum(std::string_view(current->goldValue));
        if (m_NextLevelText) m_NextLevelText->SetText("+" + StringFormat::Format(perTree, gain.ToString()));
    }

protected:
    virtual OrderedMap<std::string, Info>* Set() const = 0;
    virtual const Config* ConfigOf(int level) const = 0;
    virtual const std::vector<Config>& Table() const = 0;
    virtual void NextLevel(Info& info, const Config& next) const = 0;
    virtual SaveInfoType SaveKind() const = 0;
    virtual ForestAnimType AddType() const = 0;
    virtual std::string CrewName() const = 0;
    virtual std::string SpeedLine(const Config& row) const = 0;

    bool LoadRecord() override {
        OrderedMap<std::string, Info>* set = Set();
        currentInfo = set ? set->TryGet(areaID) : nullptr;
        if (!currentInfo) return false;
        current = ConfigOf(currentInfo->level);
        next = ConfigOf(currentInfo->level + 1);
        return current && next;
    }
    int RecordLevel() const override { return currentInfo ? currentInfo->level : 0; }
    LevelRow Row(int level) const override {
        const Config* row = ConfigOf(level);
        return row ? LevelRow::Of(*row, row->quantity) : LevelRow{};
    }
    std::vector<LevelRow> Rows() const override {
        std::vector<LevelRow> rows;
        for (const Config& row : Table()) rows.push_back(LevelRow::Of(row, row.quantity));
        return rows;
    }
    // The planters share the lumberjacks' limit.
    int LevelLimit(const ProgressionConfig& progression) const override { return progression.lvLimitHarvest; }
    int GuideID() const override { return 1; }
    void FillEffectPanel() override {
        if (m_EffectText2 && nextEffectConfig)
            m_EffectText2->SetText(
                StringFormat::Format("+{0}", nextEffectConfig->measure - currentConfig.measure));
    }

    Info* currentInfo = nullptr;
    const Config* current = nullptr;
    const Config* next = nullptr;
    std::vector<int> addedIDs;
};

}  // namespace Brenlow::UI
