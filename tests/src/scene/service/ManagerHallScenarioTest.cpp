#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "core/BigNum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/anim/ManagerAnimContext.h"
#include "lang/LangTextManager.h"
#include "save/ManagerDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/BaseControl.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/actors/AreaManager.h"
#include "scene/service/ManagerArea.h"
#include "scene/service/StrollManagerArea.h"
#include "sim/ManagerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/Diamonds.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "ui/framework/UICommonTipWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"

using namespace Brenlow::Game;
using Brenlow::UI::SaveInfoManager;
using Modules::Core::touch::GestureControl;

namespace {

constexpr int kFreeBox = 180003;  // the gacha box the shop's free draw opens

ManagerArea* Hall() {
    return dynamic_cast<ManagerArea*>(
        GameControl::instance->GetGamePresenter()->GetMapObject("managerArea_01"));
}

// Manager id -> the level on its figure's label, for every figure standing in the hall.
std::map<std::string, std::string> Labels() {
    std::map<std::string, std::string> out;
    for (const auto& [id, figure] : Hall()->areaManagers())
        if (AreaManager* f = figure.Get(); f && f->gameObject()->activeInHierarchy())
            out[id] = f->levelText()->text();
    return out;
}

// The game on the real map and scene, with its manager hall.
class ManagerHallScenario : public TestSupport::GameRun {
protected:
    void Begin() {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(Hall()) << "the map has its manager hall";
    }
};

// Managers drawn from the gacha stand in their slots of the shipped map's hall and patrol there; a
// restart brings the same managers back with the same labels.
TEST_F(ManagerHallScenario, GachaManagersStandInTheHallPatrolAndComeBackAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    for (int draw = 0; draw < 400 && SaveInfoManager::I()->ManagerInfo_Save()->size() < 3; ++draw) {
        ASSERT_TRUE(Brenlow::UI::ManagerHelper::GetManagerGacha(kFreeBox));
        Frame();
        Brenlow::UI::UIManager::I()->CloseWindowDirectly(WindowID::WindowID_ManagerGacha);
    }
    const auto& hired = *SaveInfoManager::I()->ManagerInfo_Save();
    ASSERT_GE(hired.size(), 3u) << "the free box hires managers";

    std::map<std::string, float> farthest;  // from the slot's standing point
    for (int f = 0; f < 300; ++f) {
        Frame();
        for (const auto& m : hired) {
            const std::string id = std::to_string(m.ID);
            AreaManager* figure = Hall()->GetAreaManager(id);
            ASSERT_TRUE(figure) << id;
            const Engine::Vector3 p = figure->transform()->position(), s = Hall()->GetManagerWorldPos(id);
            farthest[id] = std::max(farthest[id], std::hypot(p.x - s.x, p.y - s.y));
        }
    }
    for (const auto& [id, d] : farthest) {
        EXPECT_GT(d, 0.1f) << id << " patrols";
        EXPECT_LT(d, 0.6f) << id << " stays at its desk";
    }
    const auto before = Labels();
    EXPECT_EQ(before.size(), hired.size());

    // The area focus (a task row's "go") flies to a manager of the hall.
    const std::string first = std::to_string(hired.front().ID);
    const Engine::Vector2 focus =
        BaseControl::GetCameraDstPos(Hall()->GetAreaManager(first)->GetFocusPosition());
    AreaEvent::FocusTrigger("managerArea_01", first);
    for (int f = 0; f < 15; ++f) Frame();
    const Engine::Vector3 camera = GestureControl::m_Instance->GetGesTureCamera()->transform()->position();
    EXPECT_NEAR(camera.x, focus.x, 0.01f);
    EXPECT_NEAR(camera.y, focus.y, 0.01f);

    const Engine::Vector3 hall = Hall()->transform()->position();
    GestureControl::m_Instance->GameCameraAnimation(6.0f, {hall.x + 0.3f, hall.y - 1.0f}, 0.1f, 0.0f, {});
    for (int f = 0; f < 5; ++f) Frame();
    TestSupport::SaveScreenshot("map01_manager_hall");

    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(Hall());
    EXPECT_EQ(Labels(), before);

    // The whole staff, for the picture of a full hall.
    for (int id = 510001; id <= 510014; ++id)
        if (!Brenlow::UI::ManagerHelper::HasManager(id)) Brenlow::UI::ManagerHelper::AddManager(id, true);
    for (int f = 0; f < 40; ++f) Frame();
    EXPECT_EQ(Labels().size(), 14u);
    GestureControl::m_Instance->GameCameraAnimation(6.0f, {hall.x + 0.3f, hall.y - 1.0f}, 0.1f, 0.0f, {});
    for (int f = 0; f < 5; ++f) Frame();
    TestSupport::SaveScreenshot("map01_manager_hall_full");
}

// The offline manager bought (as the shop grants it) opens its house, where its figure strolls beside the
// market manager's; after a restart the owned manager's house is shown by the restore.
TEST_F(ManagerHallScenario, TheOfflineManagersHouseShowsOnceItIsOwnedAndAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    for (int f = 0; f < 60; ++f) Frame();  // the start-up's dialogs close by themselves
    auto house = [] { return GameControl::instance->GetGamePresenter()->GetMapObject("offline_area"); };
    ASSERT_TRUE(house());
    EXPECT_FALSE(house()->gameObject()->activeSelf());

    Brenlow::UI::PropsHelper::AddGlobalManager(Brenlow::UI::PropsHelper::MID_OffLine, false);
    auto bought = std::make_shared<ManagerAnimContext>();
    bought->type = ManagerType::Offline;
    bought->state = ManagerState::Show;
    bought->ID = Brenlow::UI::PropsHelper::MID_OffLine;
    AnimStartEvent::Trigger(UIAnimType::Manager, bought);
    ASSERT_TRUE(house()->gameObject()->activeSelf());
    auto* offline = dynamic_cast<StrollManagerArea*>(house());
    ASSERT_TRUE(offline && offline->role());
    const Engine::Vector3 start = offline->role()->transform()->position();
    float farthest = 0;
    for (int f = 0; f < 30; ++f) {
        Frame();
        const Engine::Vector3 p = offline->role()->transform()->position();
        farthest = std::max(farthest, std::hypot(p.x - start.x, p.y - start.y));
    }
    EXPECT_GT(farthest, 1.0f) << "the offline manager strolls";
    const Engine::Vector3 at = house()->transform()->position();
    GestureControl::m_Instance->GameCameraAnimation(5.5f, {at.x + 1.55f, at.y - 1.2f}, 0.1f, 0.0f, {});
    for (int f = 0; f < 5; ++f) Frame();
    TestSupport::SaveScreenshot("map01_manager_houses");

    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(house());
    EXPECT_TRUE(house()->gameObject()->activeSelf());
}

// Taps on the hall's free desks offer the hire for diamonds: exactly the price hires the manager and
// leaves no diamond, too few opens the shortfall tip and hires no one; a slot kept for later shows the
// coming-soon tip, and an occupied desk opens its manager's window.
TEST_F(ManagerHallScenario, TappingTheDesksHiresForDiamondsOrTells) {
    Engine::PlayerPrefs::SetInt(Brenlow::UI::UIOutManager::CompensationKey, 1);
    ASSERT_NO_FATAL_FAILURE(Begin());
    for (int f = 0; f < 10; ++f) Frame();
    auto* ui = Brenlow::UI::UIManager::I();
    BaseControl* managers = GameControl::instance->GetControlList()[7].get();
    auto tap = [&](const std::string& id) {
        for (int f = 0; f < 8; ++f) Frame();  // clear of the click throttle
        return managers->OnClickTarget(Hall()->GetManagerInfo(id)->m_managerRect.Get(), {});
    };
    auto tip = [&] {
        for (int f = 0; f < 10; ++f) Frame();
        return ui->GetGameWindowScript<Brenlow::UI::UICommonTipWindow>(WindowID::WindowID_CommonTip);
    };
    const BigNum price = Brenlow::UI::ManagerHelper::GetManagerUnlockPrice();
    const int diamonds = static_cast<int>(std::lround(price.TempValue() * std::pow(1000.0, price.Unit())));

    TestSupport::SetDiamondsHeld(diamonds);
    ASSERT_TRUE(tap("510014"));
    Brenlow::UI::UICommonTipWindow* offer = tip();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->m_title->text(), "Hire " + LangTextManager::GetText("ManagerName_510014"));
    offer->ConfirmBtnOnClick();
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_TRUE(Brenlow::UI::ManagerHelper::HasManager(510014));
    EXPECT_EQ(TestSupport::DiamondsHeld(), 0);
    ASSERT_TRUE(Hall()->GetAreaManager("510014"));
    EXPECT_TRUE(Hall()->GetAreaManager("510014")->gameObject()->activeSelf());

    ASSERT_TRUE(tap("510013"));
    offer = tip();
    ASSERT_TRUE(offer);
    offer->ConfirmBtnOnClick();
    Brenlow::UI::UICommonTipWindow* shortfall = tip();
    ASSERT_TRUE(shortfall);
    EXPECT_EQ(shortfall->m_title->text(), LangTextManager::GetText("GE_title_tip"));
    EXPECT_FALSE(Brenlow::UI::ManagerHelper::HasManager(510013));
    shortfall->ConfirmBtnOnClick();

    Hall()->GetManagerInfo("510012")->m_managerRect->key("0");  // as a slot kept for a later manager
    ASSERT_TRUE(tap("510012"));
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_TRUE(ui->IsWindowShown(WindowID::WindowID_NormalTip));
    for (int f = 0; f < 40; ++f) Frame();  // the tip goes by itself

    ASSERT_TRUE(tap("510014"));
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_TRUE(ui->IsWindowShown(WindowID::WindowID_Manager));
}

// A hire the rules refuse costs nothing: the manager was hired some other way while the offer stood open,
// or the desk names no manager of the tables. The diamonds stay and no one more is hired.
TEST_F(ManagerHallScenario, ARefusedHireTakesNoDiamond) {
    Engine::PlayerPrefs::SetInt(Brenlow::UI::UIOutManager::CompensationKey, 1);
    ASSERT_NO_FATAL_FAILURE(Begin());
    for (int f = 0; f < 10; ++f) Frame();
    auto* ui = Brenlow::UI::UIManager::I();
    BaseControl* managers = GameControl::instance->GetControlList()[7].get();
    const BigNum price = Brenlow::UI::ManagerHelper::GetManagerUnlockPrice();
    const int diamonds =
        3 * static_cast<int>(std::lround(price.TempValue() * std::pow(1000.0, price.Unit())));
    const struct {
        const char* name;
        const char* desk;
        const char* key;      // the manager the desk offers
        bool hiredMeanwhile;  // by the gacha's cards, say, while the offer is open
    } cases[] = {
        {"hired while the offer stood open", "510013", "510013", true},
        {"a desk naming no manager", "510012", "599999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hall()->GetManagerInfo(c.desk)->m_managerRect->key(c.key);
        TestSupport::SetDiamondsHeld(diamonds);
        for (int f = 0; f < 8; ++f) Frame();  // clear of the click throttle
        ASSERT_TRUE(managers->OnClickTarget(Hall()->GetManagerInfo(c.desk)->m_managerRect.Get(), {}));
        for (int f = 0; f < 10; ++f) Frame();
        auto* offer = ui->GetGameWindowScript<Brenlow::UI::UICommonTipWindow>(WindowID::WindowID_CommonTip);
        ASSERT_TRUE(offer);
        if (c.hiredMeanwhile) {
            ASSERT_TRUE(Brenlow::UI::ManagerHelper::AddManager(std::stoi(c.key), false));
        }
        const size_t hired = SaveInfoManager::I()->ManagerInfo_Save()->size();
        {
            TestSupport::LogCapture refused;
            offer->ConfirmBtnOnClick();
            for (int f = 0; f < 10; ++f) Frame();  // the confirmation runs once the offer has closed
            EXPECT_TRUE(refused.Has(Engine::LogType::Error, c.key));
        }
        EXPECT_EQ(TestSupport::DiamondsHeld(), diamonds);
        EXPECT_EQ(SaveInfoManager::I()->ManagerInfo_Save()->size(), hired);
    }
}

}  // namespace
