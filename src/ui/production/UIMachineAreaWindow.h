/*
 * Fits a saved machine record and its level rows into the shared level frame, and adds the build
 * button, the income and speed texts and the skin pictures. LoadRecord looks the record up by
 * areaID and caches pointers to it and to the current and next rows; the other hooks read those
 * pointers. DrawArea and FillEffectPanel use currentInfo without a check, so they may run only
 * after a successful load. A concrete window supplies the record set, the level table, the seconds
 * per piece and the sprites through the pure virtual methods.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "core/OrderedMap.h"
#include "core/ShownNumber.h"
#include "core/StringFormat.h"
#include "engine/render/Sprite.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/SaveInfoManager.h"
#include "ui/production/UILevelWindowBase.h"

namespace Brenlow::UI {

// The skin factor of a machine's speed line: skins 1 to 3 work faster.
float MachineSkinFactor(int skinID);

// What the peeling and cutting machine windows share beyond the level frame: the gold per minute and the
// seconds per piece, and the build of an unbuilt machine (level 0), free for the first of its family or
// kind: the level-up action starts the construction and the window closes. Info is the saved machine record,
// Config its level row (`goldValue`, `speedRatio`).
template <class Info, class Config>
class UIMachineAreaWindow : public UILevelWindowBase {
public:
    Engine::Ref<Engine::UI::Button> m_UnlockBtn;
    Engine::Ref<Engine::UI::Text> m_UnlockText;
    Engine::Ref<Engine::GameObject> m_UnlockFreeLabel;

    template <class V>
    void MachineFields(V& v) {
        LevelWindowFields(v);
        v("m_UnlockBtn", m_UnlockBtn);
        v("m_UnlockText", m_UnlockText);
        v("m_UnlockFreeLabel", m_UnlockFreeLabel);
    }

    void InitWindowCoreData() override {
        UILevelWindowBase::InitWindowCoreData();
        // Set after the base call, so it replaces whatever mode the base may have chosen.
        windowData.showMode = UIWindowShowMode::DoNothing;
    }
    void InitWindowOnAwake() override {
        UILevelWindowBase::InitWindowOnAwake();
        // Building runs through the same handler as levelling up: the build is the step up from
        // level 0, and there is no separate build path to keep in step.
        if (m_UnlockBtn) m_UnlockBtn->onClick().AddListener([this] { LvUpBtnOnClick(); });
    }

    Engine::UI::Button* GetUnlockBtn() const { return m_UnlockBtn.Get(); }
    int UnlockBuildingNum() const { return unlockBuildingNum; }
    bool IsLocked() const { return locked; }

    void RefreshText() override {
        UILevelWindowBase::RefreshText();
        // Until a record and both rows are loaded, the machine's own texts keep their old content;
        // the base's texts are already written by then.
        if (!current || !next || !currentInfo) return;
        const BigNum perMinute = PerMinute(*current);
        const std::string format = LangTextManager::GetText(LangTextKey::ui_peeling_label_perminute);
        WriteTitleInRefreshText();
        if (m_GoldText) m_GoldText->SetText(StringFormat::Format(format, perMinute.ToString()));
        // A smaller factor means fewer seconds per piece: skin 2 on a row of 5 seconds gives 0.6 *
        // 5 = 3.0.
        const float seconds = MachineSkinFactor(currentInfo->skinID) * static_cast<float>(Seconds(*current));
        if (m_SpeedText) m_SpeedText->SetText(ShownNumber::Fixed(seconds, 1) + "s/");
        if (m_LvUpText) m_LvUpText->SetText(price.ToString());
        // Shows the gain, not the new total: with 120 a minute now and 144 at the next level, the
        // number is 24. A machine at its limit or not yet built gets no new text here.
        if (!isMaxLevel && !locked && m_NextLevelText)
            m_NextLevelText->SetText("+" +
                                     StringFormat::Format(format, (PerMinute(*next) - perMinute).ToString()));
        if (m_UnlockText) m_UnlockText->SetText(price.ToString());
    }

protected:
    virtual OrderedMap<std::string, Info>* Set() const = 0;
    virtual const Config* ConfigOf(int level) const = 0;
    virtual const std::vector<Config>* Table() const = 0;
    // Zero makes DrawArea show the free label in place of the price, so an override decides which
    // machines count towards the free first build.
    virtual int CountBuilt() const = 0;
    // Seconds per piece of a row.
    virtual double Seconds(const Config& row) const = 0;
    virtual std::shared_ptr<Engine::Sprite> SkinSprite(int skinID) const = 0;
    virtual void WriteTitleInRefreshText() {}
    // Whether the build button shows for a locked machine at its level limit.
    virtual bool BuildShownAtLimit() const { return true; }

    // Every load looks the record and rows up again, so the cached pointers follow a changed
    // level. ConfigOf must return a row for level + 1 even at the last level, because a null there
    // makes the whole load fail.
    bool LoadRecord() override {
        OrderedMap<std::string, Info>* set = Set();
        currentInfo = set ? set->TryGet(areaID) : nullptr;
        if (!currentInfo) return false;
        current = ConfigOf(currentInfo->level);
        next = ConfigOf(currentInfo->level + 1);
        unlockBuildingNum = CountBuilt();
        return current && next;
    }
    int RecordLevel() const override { return currentInfo ? currentInfo->level : 0; }
    // The skin id in effectValue doubles as the frame's milestone measure. A missing row becomes
    // an all-zero LevelRow, so callers need no null check.
    LevelRow Row(int level) const override {
        const Config* row = ConfigOf(level);
        return row ? LevelRow::Of(*row, row->effectValue) : LevelRow{};
    }
    std::vector<LevelRow> Rows() const override {
        std::vector<LevelRow> rows;
        if (const std::vector<Config>* table = Table())
            for (const Config& row : *table) rows.push_back(LevelRow::Of(row, row.effectValue));
        return rows;
    }
    // Replaces the base's "larger measure" test: a different skin counts even if its id is lower,
    // and 0 means the row brings no skin. From skin 1 at level 10, a level 25 row with skin 2
    // qualifies, while one with 0 or 1 does not.
    bool IsMilestone(const LevelRow& row, const LevelRow& current) const override {
        return row.level > current.level && row.effectValue > 0 && row.effectValue != current.effectValue;
    }
    bool IsMachine() const override { return true; }
    bool LocksCloseDuringSlide() const override { return true; }

    void DrawArea() override {
        // With the default BuildShownAtLimit the button depends on locked alone; an override
        // returning false also hides it at the level limit.
        if (m_UnlockBtn) m_UnlockBtn->gameObject()->SetActive(locked && (BuildShownAtLimit() || !isMaxLevel));
        if (m_UnlockText) m_UnlockText->gameObject()->SetActive(unlockBuildingNum > 0);
        if (m_UnlockFreeLabel) m_UnlockFreeLabel->SetActive(unlockBuildingNum < 1);
        // When no sprite is returned, the icon keeps the picture it had.
        if (m_HeadIcon)
            if (auto sprite = SkinSprite(currentInfo->skinID)) m_HeadIcon->SetSprite(sprite);
    }
    void FillEffectPanel() override {
        if (m_EffectOriginIcon)
            if (auto sprite = SkinSprite(currentInfo->skinID)) m_EffectOriginIcon->SetSprite(sprite);
        if (m_EffectUpIcon && nextEffectConfig)
            if (auto sprite = SkinSprite(nextEffectConfig->effectValue)) m_EffectUpIcon->SetSprite(sprite);
    }

    // Pieces per minute times gold per piece: 10 gold every 5 seconds is 60 / 5 * 10 = 120. Zero
    // or negative seconds yield 0 instead of a division by zero.
    BigNum PerMinute(const Config& row) const {
        const double seconds = Seconds(row);
        return BigNum(std::string_view(row.goldValue)) * (seconds > 0.0 ? 60.0 / seconds : 0.0);
    }

    // Not owned: it points into the set returned by Set() and is valid only as long as that entry
    // stays in place.
    Info* currentInfo = nullptr;
    const Config* current = nullptr;
    const Config* next = nullptr;
    int unlockBuildingNum = 0;
};

}  // namespace Brenlow::UI
