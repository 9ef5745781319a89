#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "save/AreaType.h"
#include "sim/LevelUpAction.h"
#include "ui/framework/BaseAreaContextData.h"
#include "ui/framework/CMProgress.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/PressingBtn.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

// What the shared frame reads of one level row of any area table: the stage band, the gold price of
// reaching the row's level, the look it brings, and the window's milestone measure (crew size, carriers,
// capacity or skin).
struct LevelRow {
    int level = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int effectValue = 0;
    int measure = 0;
    std::string priceValue;

    template <class Config>
    static LevelRow Of(const Config& row, int measure) {
        return {row.level, row.minLevel, row.maxLevel, row.effectValue, measure, row.priceValue};
    }
};

// Slides an area window's panel in from below its resting height (0.1 s), or back down, holding the back
// key (UIWindowGuard::EscapeValid) from the start until just before onEnd runs. Shared by the level windows,
// the forest, train and reception windows.
struct BottomSlide {
    static constexpr float Seconds = 0.1f;
    static Engine::TweenRef In(Engine::UI::RectTransform* container, float windowY, float rectSizeY,
                               Engine::Ease ease, std::function<void()> onEnd);
    static Engine::TweenRef Out(Engine::UI::RectTransform* container, float rectSizeY, Engine::Ease ease,
                                std::function<void()> onEnd);
};

// The frame the five area level windows share (lumberjacks, planters, porters, peeling and cutting
// machines): opened for one area by its context record, it hides the HUD's side and bottom parts while it
// lives, slides in from below, shows the level bar within the stage, the next milestone and the level-up
// offer, and asks LevelUpAction for each level-up in gold, or offers diamonds for a shortfall. A window
// reads the saved record and the action's quote again at every drawing; the action changes the record.
//
//   class UIHarvestWindow : public UILevelWindowBase { ... LevelRow Row(int level) const override; ... };
class UILevelWindowBase : public UIWindowBase, public IWindowAnimation {
public:
    // Layout shift of the lower block when the milestone panel goes.
    static constexpr float EffectShiftY = 120.0f;

    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Button> m_CloseBtn2;
    Engine::Ref<Engine::UI::Text> m_TitleText;
    Engine::Ref<Engine::UI::Image> m_HeadIcon;
    Engine::Ref<Engine::UI::Text> m_GoldText;
    Engine::Ref<Engine::UI::Text> m_SpeedText;
    Engine::Ref<CMProgress> m_CMProgress;
    Engine::Ref<Engine::GameObject> m_DownBG;
    Engine::Ref<Engine::UI::Text> m_NextLevelText;
    Engine::Ref<Engine::UI::Button> m_LvUpBtn;
    Engine::Ref<Engine::UI::Text> m_LvUpText;
    Engine::Ref<PressingBtn> m_PressingLvUpBtn;
    Engine::Ref<Engine::GameObject> m_MaxLevelBtn;
    Engine::Ref<Engine::GameObject> m_EffectRoot;
    Engine::Ref<Engine::UI::Text> m_EffectText;
    Engine::Ref<Engine::UI::Text> m_EffectText2;
    Engine::Ref<Engine::UI::Text> m_EffectText3;
    Engine::Ref<Engine::UI::Image> m_EffectOriginIcon;
    Engine::Ref<Engine::UI::Image> m_EffectUpIcon;
    Engine::Ref<Engine::UI::RectTransform> m_DownRoot;

    template <class V>
    void LevelWindowFields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_CloseBtn", m_CloseBtn);
        v("m_CloseBtn2", m_CloseBtn2);
        v("m_TitleText", m_TitleText);
        v("m_HeadIcon", m_HeadIcon);
        v("m_GoldText", m_GoldText);
        v("m_SpeedText", m_SpeedText);
        v("m_CMProgress", m_CMProgress);
        v("m_DownBG", m_DownBG);
        v("m_NextLevelText", m_NextLevelText);
        v("m_LvUpBtn", m_LvUpBtn);
        v("m_LvUpText", m_LvUpText);
        v("m_PressingLvUpBtn", m_PressingLvUpBtn);
        v("m_MaxLevelBtn", m_MaxLevelBtn);
        v("m_EffectRoot", m_EffectRoot);
        v("m_EffectText", m_EffectText);
        v("m_EffectText2", m_EffectText2);
        v("m_EffectText3", m_EffectText3);
        v("m_EffectOriginIcon", m_EffectOriginIcon);
        v("m_EffectUpIcon", m_EffectUpIcon);
        v("m_DownRoot", m_DownRoot);
    }

    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;

    // Reads the record and rows again and redraws everything.
    void RefreshShow();
    void CloseBtnOnClick();
    // The level-up button (fired again every 0.15 s while held): charges and commits one level, or offers
    // diamonds for the gold short.
    void LvUpBtnOnClick();
    // One level topped up with diamonds: the confirm action of the pay-with-diamonds dialog.
    void LevelUp();

    const std::string& AreaID() const { return areaID; }
    bool IsMaxLevel() const { return isMaxLevel; }
    const BigNum& Price() const { return price; }
    // The milestone row shown, when one is.
    const std::optional<LevelRow>& NextEffectConfig() const { return nextEffectConfig; }
    Engine::UI::Button* GetCloseBtn() const { return m_CloseBtn.Get(); }
    Engine::UI::Button* GetLvUpBtn() const { return m_LvUpBtn.Get(); }

protected:
    // ---- What each window gives the frame ----
    // The area id of the window's own context record; false for a record of another kind.
    virtual bool ReadContext(const BaseWindowContextData* contextData, BaseAreaContextData& out) const = 0;
    // Finds the saved record of areaID (and the window's typed rows); false when there is none.
    virtual bool LoadRecord() = 0;
    virtual int RecordLevel() const = 0;
    // The window's row of a level, clamped like the table lookups.
    virtual LevelRow Row(int level) const = 0;
    // The window's level table in order, for the milestone search.
    virtual std::vector<LevelRow> Rows() const = 0;
    // What the level-up action raises for this window.
    virtual LevelUpKind Kind() const = 0;
    // A row that is the next milestone after `current`.
    virtual bool IsMilestone(const LevelRow& row, const LevelRow& current) const {
        return row.level > current.level && row.measure > current.measure;
    }
    // Title, icon and blocks of the window itself, once the rows and the offer state are known.
    virtual void DrawArea() {}
    // The window's own lines of a shown milestone panel.
    virtual void FillEffectPanel() {}
    // The kind reported to the tutorial, and its guide id.
    virtual AreaType TutorialAreaType() const = 0;
    virtual int GuideID() const = 0;
    virtual Engine::Ease SlideEase() const { return Engine::Ease::Flash; }
    // Close buttons off during the slide-in (with the slide-out re-enabling them).
    virtual bool LocksCloseDuringSlide() const { return false; }
    // Machines: fit to the banner before the first drawing, and treat level 0 as unbuilt.
    virtual bool IsMachine() const { return false; }
    // False where the window offers no diamonds for a shortfall (the lumberjacks in the tutorial).
    virtual bool OffersDiamonds() const { return true; }
    // The window's release when its slide-out has ended (atlases it no longer needs).
    virtual void Release() {}

    LevelUpTarget Target() const { return LevelUpTarget::Area(Kind(), areaID); }
    // Executes the level-up; the window redraws once it is saved, and closes after a construction.
    void Commit(LevelUpPayment payment);
    void SetCloseButtonsInteractable(bool on);

    std::string areaID;
    BaseAreaContextData areaData;
    LevelRow currentConfig;
    LevelRow nextConfig;
    std::optional<LevelRow> nextEffectConfig;
    // The last drawing's answer of the level-up action.
    LevelUpQuote quote;
    // What the last level-up of this window added.
    LevelUpResult lastLevelUp;
    bool isMaxLevel = false;
    bool locked = false;
    BigNum price;
    float windowY = 0.0f;
    float rectSizeY = 0.0f;
    bool changedEffectShow = false;
    // Each drawing's milestone row, recomputed or not, as step 3 of the drawing decided.
    bool effectRecomputed = false;

private:
    LevelRow GetNextEffectConfig() const;
    void DrawEffectPanel();
    void AdaptBanner();
    void OnEntered();

    Engine::TweenRef enterTwn;
    bool bannerAdapted = false;
};

}  // namespace Brenlow::UI
