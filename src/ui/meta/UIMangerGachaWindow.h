#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "events/window/ManagerGachaItem.h"
#include "events/window/ManagerGachaWindowContextData.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

class MMAnimItem;
class MTAnimItem;
class MMShowItem;

// The result of a manager box draw, played back in three stages: the box drops, opens and hands out its
// contents; each card and ticket entry is revealed in draw order (skip jumps to the end of the current
// reveal, skip-all ends the reveals); the grid shows every distinct item, managers by descending id and
// the tickets last, in two rows (the seventh cell and on go back to the first). The draw was applied
// before the window opened: it only shows. Top site, sortID 11, no entrance animation.
class UIMangerGachaWindow : public UIWindowBase, public IWindowAnimation {
public:
    static constexpr int TicketType = 7;
    static constexpr int CardType = 8;
    static constexpr float CellInterval = 0.2f;

    Engine::Ref<Engine::UI::RectTransform> m_TopRoot;
    Engine::Ref<Engine::UI::SkeletonGraphic> m_BoxAnim;
    Engine::Ref<Engine::GameObject> m_EffectBG;
    Engine::Ref<Engine::GameObject> m_ShowOneRoot;
    Engine::Ref<MMAnimItem> m_MMAnimItem;
    Engine::Ref<MTAnimItem> m_MTAnimItem;
    Engine::Ref<Engine::UI::Button> m_SkipBtn;
    Engine::Ref<Engine::UI::Button> m_SkipAllBtn;
    Engine::Ref<Engine::GameObject> m_ShowAllRoot;
    Engine::Ref<Engine::Transform> m_Root1;
    Engine::Ref<Engine::Transform> m_Root2;
    Engine::Ref<MMShowItem> m_ManagerItem;
    Engine::Ref<MMShowItem> m_TickItem;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_TopRoot", m_TopRoot);
        v("m_BoxAnim", m_BoxAnim);
        v("m_EffectBG", m_EffectBG);
        v("m_ShowOneRoot", m_ShowOneRoot);
        v("m_MMAnimItem", m_MMAnimItem);
        v("m_MTAnimItem", m_MTAnimItem);
        v("m_SkipBtn", m_SkipBtn);
        v("m_SkipAllBtn", m_SkipAllBtn);
        v("m_ShowAllRoot", m_ShowAllRoot);
        v("m_Root1", m_Root1);
        v("m_Root2", m_Root2);
        v("m_ManagerItem", m_ManagerItem);
        v("m_TickItem", m_TickItem);
        v("m_CloseBtn", m_CloseBtn);
    }

    // Box 180003 plays its own "_lv3" clips on skin "3", 180002 skin "2", any other skin "1".
    static int SkinIndex(int gachaID);
    static const char* BoxAnimation(const char* clip, int skinIndex);

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;

    void PlayBoxAnim(const std::string& name);
    void SkipBtnOnClick();
    void SkipAllBtnOnClick();
    void CloseBtnOnClick();

    // The stage the show has reached, for the tests' and the tools' eyes.
    enum class Stage { Box, Reveals, Grid, Closable };
    Stage stage() const { return stage_; }
    // The box clips played, in order.
    const std::vector<std::string>& playedClips() const { return playedClips_; }
    // The grid's cells, in the order they were made.
    const std::vector<MMShowItem*>& cells() const { return cells_; }
    int skinIndex = 0;
    bool skipAll = false;

private:
    Engine::Routine StartShow();
    Engine::Routine WaitForBox();
    MMShowItem* MakeCell(const ManagerGachaItem& entry, Engine::Transform* row);

    std::vector<ManagerGachaItem> showOne;
    std::vector<ManagerGachaItem> showAll;
    std::vector<MMShowItem*> cells_;
    std::vector<std::string> playedClips_;
    bool boxAnimPlayOver = false;
    Stage stage_ = Stage::Box;
};

}  // namespace Brenlow::UI
