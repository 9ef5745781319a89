/*
 * Shows one saved forest and lets the player try out a worker split and a tree kind. ShowWindow
 * finds the forest, InitData copies its figures into the window's fields, and the Refresh methods
 * write those fields to the texts. The arrows change only the field holding the kind, which
 * reaches the forest through hideAction once the closing slide has ended. A stored auto-harvest
 * period is counted down by OnUpdate, which the window receives from awake until just before it is
 * destroyed.
 */
#include "ui/production/UIForestWindow.h"

#include <cmath>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/ShownNumber.h"
#include "core/StringFormat.h"
#include "core/UpdateList.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "media/SpriteManager.h"
#include "save/SaveInfoManager.h"
#include "sim/ForestProduction.h"
#include "sim/SaveHelper.h"
#include "ui/area/ForestWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/UILevelWindowBase.h"

namespace Brenlow::UI {

void UIForestWindow::SetWindowId() {
    windowID = WindowID::WindowID_Forest;
    sortID = 1;
}

void UIForestWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UIForestWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_Container) {
        // Taken before any slide moves the container: this is the resting place the entry slide
        // returns to, and the height tells how far down it starts.
        windowY = m_Container->anchoredPosition().y;
        rectSizeY = m_Container->rect().height;
    }
    if (m_CloseBtn) m_CloseBtn->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (m_LeftBtn) m_LeftBtn->onClick().AddListener([this] { LeftBtnOnClick(); });
    if (m_RightBtn) m_RightBtn->onClick().AddListener([this] { RightBtnOnClick(); });
    if (m_AssigningSlider)
        m_AssigningSlider->onValueChanged().AddListener([this](float v) { SliderValueChanged(v); });
    UpdateList::RegisterUpdateableObject(this);
}

void UIForestWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    auto* record = dynamic_cast<ForestWindowContextData*>(contextData.get());
    ForestInfoSet* forests = SaveInfoManager::I()->ForestInfo_Save();
    // The pointer leads into the save set itself, so the skin chosen at closing lands in the saved
    // forest. A wrong context type, a missing set and an unknown area all end as null.
    forest = record && forests ? forests->TryGet(record->areaData.areaID) : nullptr;
    if (!forest) {
        Debuger::LogError(
            record ? "WindowID_Forest: no saved forest " + record->areaData.areaID + "; it closes"
                   : std::string("WindowID_Forest was opened without its forest record; it closes"));
        UIManager::I()->CloseWindow(WindowID::WindowID_Forest);
        return;
    }
    areaID = record->areaData.areaID;
    InitData();
    RefreshShow();
    EnterAnimation({});
    // Set only after a forest was found, so a window that closes itself above has no choice to
    // store.
    hideAction = [this] {
        if (forest && config) ForestProduction::ChooseSkin(*forest, config->id);
    };
}

void UIForestWindow::InitData() {
    ConfigManager* configs = ConfigManager::I();
    config = configs->GetTreeConfig(forest->skinID);
    if (!configs->Tree_Configs.empty()) {
        // The first and last rows serve as the bounds for the arrows, which relies on the table
        // being ordered by id.
        minConfigID = configs->Tree_Configs.front().id;
        maxConfigID = configs->Tree_Configs.back().id;
    }
    totaltree = static_cast<int>(forest->trees.size());
    tree = 0;
    plantTree = 0;
    // Trees in other states count only towards the total, so the two counts need not add up to it.
    for (const Tree& t : forest->trees) {
        if (t.state == UITreeState::CouldCut || t.state == UITreeState::Cutting) ++tree;
        if (t.state == UITreeState::Space || t.state == UITreeState::Planting) ++plantTree;
    }
    harvest = SaveInfoManager::I()->GetHarvestAreaInfo("");
    totalWorker = harvest ? static_cast<int>(harvest->workers.size()) : 0;
    if (totalWorker < 1)
        Debuger::LogError("WindowID_Forest: the map's lumberjack hut has no members to split");
    originCut = cutWorker;
    // The cast makes this a real division: 2 of 5 gives 0.4, where integers would give 0. An empty
    // crew puts the slider at 0 instead of dividing by zero.
    if (m_AssigningSlider)
        m_AssigningSlider->SetValue(totalWorker > 0 ? static_cast<float>(cutWorker) / totalWorker : 0.0f);
}

void UIForestWindow::RefreshShow() {
    if (m_TreeText) m_TreeText->SetText(ShownNumber::Count(tree) + "/" + ShownNumber::Count(totaltree));
    if (m_PlantingText) m_PlantingText->SetText(ShownNumber::Count(plantTree));
    if (m_TotalHarvestText) m_TotalHarvestText->SetText(ShownNumber::Count(totalWorker));
    if (SaveHelper::IsAutoHarvest()) {
        ShowCountdown(true);
        countDown = SaveHelper::GetAutoRemainingTime();
        startCountDown = true;
        // Writes the text at once; otherwise it would stay stale until the first second had
        // passed.
        Tick();
    } else {
        ShowCountdown(false);
    }
    RefreshSliderText();
    RefreshTreeShow();
}

// An auto-harvest period does nothing, so its video is never offered: the button shows only the countdown
// of a stored period, and goes when that runs out.
void UIForestWindow::ShowCountdown(bool counting) {
    if (m_AutoBtn) {
        m_AutoBtn->gameObject()->SetActive(counting);
        m_AutoBtn->SetInteractable(false);
    }
    if (m_CountDownText) m_CountDownText->gameObject()->SetActive(counting);
    if (m_ADIcon) m_ADIcon->SetActive(false);
}

void UIForestWindow::Tick() {
    // Zero is still shown, as "0:00:00"; the button goes on the following step, at -1.
    if (countDown >= 0) {
        // For 3725 seconds: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5, which reads
        // "1:02:05".
        if (m_CountDownText)
            m_CountDownText->SetText(StringFormat::Format("{0}:{1:00}:{2:00}", countDown / 3600,
                                                          countDown / 60 % 60, countDown % 60));
        return;
    }
    ShowCountdown(false);
    startCountDown = false;
}

void UIForestWindow::OnUpdate(float /*at*/, float pt) {
    // The window stays registered for its whole life, so this flag is what stops the counting.
    if (!startCountDown) return;
    timer += pt;
    if (timer < 1.0f) return;
    timer = 0.0f;
    // At most one second is taken off per update, however long the frame was.
    --countDown;
    Tick();
}

void UIForestWindow::RefreshSliderText() {
    if (m_CutWorkerNumText)
        m_CutWorkerNumText->SetText(StringFormat::Format(
            LangTextManager::GetText(LangTextKey::ui_forest_label_lumberjack), cutWorker));
    if (m_PlantWorkerNumText)
        m_PlantWorkerNumText->SetText(StringFormat::Format(
            LangTextManager::GetText(LangTextKey::ui_forest_label_planting), plantWorker));
}

void UIForestWindow::RefreshTreeShow() {
    if (!config) return;
    if (m_AvgText)
        m_AvgText->SetText(
            StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_forest_label_averagetime) + ": " +
                                     LangTextManager::GetText(LangTextKey::ui_forest_label_pertree),
                                 config->growTime));
    // A kind without a sprite leaves the previous icon in place.
    if (m_TreeIcon)
        if (auto sprite = SpriteManager::GetTreeTypeSprite(config->id)) m_TreeIcon->SetSprite(sprite);
}

void UIForestWindow::SliderValueChanged(float value) {
    // Halves round to even: 2.5 lumberjacks are 2, 1.5 are 2.
    const int n = static_cast<int>(std::nearbyint(static_cast<double>(totalWorker) * value));
    // Many slider positions round to the same count, and only a new count redraws the texts.
    if (n == cutWorker) return;
    cutWorker = n;
    // The planters are the remainder, so both numbers always add up to the crew: 7 workers at 0.3
    // give 2 and 5.
    plantWorker = totalWorker - n;
    RefreshSliderText();
}

void UIForestWindow::StepTreeKind(int step) {
    if (!UIWindowGuard::CanClickBtn() || !config) return;
    int id = config->id + step;
    // Wraps at both ends: with ids 1 to 5, a step left from 1 gives 0 and becomes 5, and a step
    // right from 5 gives 6 and becomes 1.
    if (id < minConfigID) id = maxConfigID;
    if (id > maxConfigID) id = minConfigID;
    // Ids are stepped one by one, so the table must have no gaps between its bounds.
    config = ConfigManager::I()->GetTreeConfig(id);
    RefreshTreeShow();
}

void UIForestWindow::LeftBtnOnClick() {
    StepTreeKind(-1);
}

void UIForestWindow::RightBtnOnClick() {
    StepTreeKind(1);
}

void UIForestWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_Forest);
}

void UIForestWindow::EnterAnimation(std::function<void()> onComplete) {
    enterTwn =
        BottomSlide::In(m_Container.Get(), windowY, rectSizeY, Engine::Ease::Flash, std::move(onComplete));
}

void UIForestWindow::QuitAnimation(std::function<void()> onComplete) {
    // The entry slide is stopped first, or two tweens would move the same container when the
    // window is closed while still coming in.
    enterTwn.Kill();
    BottomSlide::Out(m_Container.Get(), rectSizeY, Engine::Ease::Flash, std::move(onComplete));
}

void UIForestWindow::HideWindow(std::function<void()> action) {
    QuitAnimation([this, action = std::move(action)]() mutable {
        // Everything waits for the end of the slide: the kind is stored while the forest and
        // config pointers are at hand, the atlas goes once the icon is out of view, and
        // DestroyWindow comes last because the steps before it use this window.
        UIWindowBase::HideWindow(std::move(action));
        if (hideAction) hideAction();
        SpriteManager::RemoveAtlas(AtlasType::Tree);
        DestroyWindow();
    });
}

void UIForestWindow::HideWindowDirectly() {
    // No slide and no hideAction here, so the kind shown is not stored on this path.
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

void UIForestWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    // Counterpart of the registration on awake; the list was given a plain pointer and must not
    // call a destroyed window.
    UpdateList::DeregisterUpdateableObject(this);
}

}  // namespace Brenlow::UI
