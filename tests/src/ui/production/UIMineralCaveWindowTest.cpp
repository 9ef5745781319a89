#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/ConfigCheck.h"
#include "config/MinerConfig.h"
#include "config/MineralCaveConfig.h"
#include "core/ShownNumber.h"
#include "engine/io/Random.h"
#include "events/AnimEndEvent.h"
#include "events/anim/MineralAnimContext.h"
#include "sim/MineralCaveHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"
#include "src/ui/production/AreaWindowFixture.h"
#include "ui/production/UIMineralCaveWindow.h"

using namespace Brenlow::UI;
using L = TestSupport::StandardLayout;
using Step = MinerAnim::MinerActionType;

namespace {

constexpr int Iron = PropsHelper::PROPID_IRON_MINE;

// The cave window over the standard layout: the iron cave open at level 1 with some ore, the train at the
// station wanting iron ore; the engine's timers held, its answers to the scene's steps live.
class CaveWindow : public AreaWindowTest::AreaWindowFixture {
protected:
    void SetUp() override {
        AreaWindowFixture::SetUp();
        Engine::Random::InitState(3);
        ProfitManager::I()->StopUpdate(true);
        MineralCaveHelper::UnlockCave(L::Cave1, false);
        Cave().mineralCapCur = 30;
        TrainDetailInfo& train = *TrainHelper::GetTrainInfo(L::Train);
        train.state = UIBuildingState::Unlock;
        train.animState = TrainAnimState::Free;
        train.orderID = 800002;
        train.props.clear();
        train.props.push_back({Iron, 0, 50});
        SetGold(0);
    }
    static MineralCaveDetailInfo& Cave(const char* areaID = L::Cave1) {
        return *MineralCaveHelper::GetMineralCaveInfo(areaID);
    }
    UIMineralCaveWindow* Open(const char* areaID = L::Cave1) {
        return TapArea<UIMineralCaveWindow>(AreaType::MineralCave, areaID, WindowID::WindowID_MineralCave);
    }
    void Close() {
        ui().CloseWindow(WindowID::WindowID_MineralCave);
        kit->Step(2);
    }
    static void GiveGold(long long amount) { PropsHelper::AddGoldNum(BigNum(std::to_string(amount))); }
    // The scene's answer to the cart's step, as the mine's scene control sends it.
    static void AnswerCart(MineralCaveAnimState state) {
        auto context = std::make_shared<MineralAnimContext>();
        context->areaID = L::Cave1;
        context->mineralID = Iron;
        context->trainAreaID = L::Train;
        context->state = state;
        AnimEndEvent::Trigger(UIAnimType::Mineral, context);
    }
    // A tap or a hold on the object itself (the rows are copies of one template, alike by name).
    void TapObject(const Engine::Component& target) {
        AdvanceSeconds(1);
        const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*target.gameObject());
        kit->Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    void HoldObject(const Engine::Component& target, float seconds) {
        const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*target.gameObject());
        Engine::InputScript s;
        s.Down(0, {r.x + r.width * 0.5f, r.y + r.height * 0.5f})
            .Frame(static_cast<int>(seconds / TestSupport::WindowKit::FrameSeconds))
            .Up(0)
            .Frame();
        Engine::Input::Play(s);
        kit->Step(s.frameCount());
    }
    // Frames until `done` holds, at most `seconds` of them.
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += TestSupport::WindowKit::FrameSeconds) {
            if (done()) return true;
            kit->Step();
        }
        return done();
    }
    static bool CartButton(const UIMineralCaveWindow& w) { return w.m_TramcarBtn->interactable(); }
    static std::string CartClip(const UIMineralCaveWindow& w) {
        Engine::TrackEntry* e = w.m_MinerAnimController->m_TramcarAnim->state()->GetCurrent(0);
        return e ? e->animationName() : "";
    }
};

// The cave's level: the capacity the next level adds and its price, the button live only while the
// price is met (gold arriving turns it on); a level-up pays and raises the capacity. One level below the
// top the gain is the last row's; at the top the offer goes, the top-level mark shows, the panel is
// 50 units shorter and a level-up charges nothing.
TEST_F(CaveWindow, LevelUpUntilTheTop) {
    const MineralCaveConfig& rows = *MineralCaveHelper::GetMineralCaveConfig(Cave().id);
    UIMineralCaveWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_TitleText->text(), "Iron Cave");
    EXPECT_EQ(w->m_NextLevelText->text(), "Ore Cave Capacity：+50");
    EXPECT_EQ(w->m_LvUpText->text(), BigNum(rows.infos[1].priceValue).ToString());
    EXPECT_EQ(w->m_ProgressItem->m_ProgressText->text(), "30/100");
    EXPECT_FALSE(w->m_LvUpBtn->interactable());
    GiveGold(600000);
    EXPECT_TRUE(w->m_LvUpBtn->interactable());
    ExpectLayoutInEveryLanguage(*w, "UIMineralCaveWindow", [w] { w->RefreshText(); });
    ASSERT_TRUE(Tap(*w, "Body/CaveLevel/NextLevel/LvUpBtn"));
    EXPECT_EQ(Cave().level, 2);
    EXPECT_EQ(Cave().mineralCapMax, 150);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(100000));
    EXPECT_EQ(w->m_ProgressItem->m_ProgressText->text(), "30/150");
    EXPECT_FALSE(w->m_LvUpBtn->interactable());
    Close();

    const int top = rows.infos.back().level;
    Cave().level = top - 1;
    Cave().mineralCapMax = std::stoi(rows.infos[rows.infos.size() - 2].mineralCap);
    GiveGold(1LL << 40);
    w = Open();
    ASSERT_NE(w, nullptr);
    const int gain = std::stoi(rows.infos.back().mineralCap) - Cave().mineralCapMax;
    EXPECT_EQ(w->m_NextLevelText->text(), "Ore Cave Capacity：+" + ShownNumber::Count(gain));  // 1,280
    const float height = w->m_CaveLevelRT->sizeDelta().y;
    ASSERT_TRUE(Tap(*w, "Body/CaveLevel/NextLevel/LvUpBtn"));
    EXPECT_EQ(Cave().level, top);
    EXPECT_TRUE(w->IsMaxLevel());
    EXPECT_FALSE(w->m_NextLevel->activeSelf());
    EXPECT_TRUE(w->m_LeveMax->activeSelf());
    EXPECT_FLOAT_EQ(w->m_CaveLevelRT->sizeDelta().y, height - UIMineralCaveWindow::maxCaveOffY);
    ExpectLayoutInEveryLanguage(*w, "UIMineralCaveWindow_top", [w] { w->RefreshText(); });

    // A level-up asked for at the top (the last row's price within reach) is refused before anything is
    // paid.
    const BigNum held = PropsHelper::GetGoldNum();
    ASSERT_FALSE(held < BigNum(rows.infos.back().priceValue));
    AdvanceSeconds(1);
    w->LvUpBtnOnClick();
    EXPECT_EQ(Cave().level, top);
    EXPECT_EQ(PropsHelper::GetGoldNum(), held);
}

// A locked miner shows its level-1 dig speed, its unlock price and a silhouette; unlocking pays, opens it
// at level 1 and puts exactly one figure on the stage at the first place. Holding the level-up button
// levels it while the gold lasts; at the top level the row shows the top mark.
TEST_F(CaveWindow, MinerRowsLockedUnlockedAndAtTheTop) {
    UIMineralCaveWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items().size(), Cave().workers.size());
    MinerItem& row = *w->Items()[0];
    EXPECT_EQ(row.m_NameText->text(), "Iron Miner 1");
    EXPECT_EQ(row.m_AbilityText->text(), "Digging efficiency: 2/min");
    EXPECT_EQ(row.m_UnlockBtnText->text(), "250K");
    EXPECT_TRUE(row.m_HeadShadow->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(row.m_SelfRT->sizeDelta().y, MinerItem::LockedH);
    EXPECT_FALSE(row.m_UnlockBtn->interactable());
    EXPECT_TRUE(w->m_MinerAnimController->Workers().empty());

    const MinerConfig& rows = *MineralCaveHelper::GetMinerConfig(Cave().workers[0].id);
    auto price = [&rows](int level) { return std::stoll(rows.infos[level - 1].priceValue); };
    GiveGold(price(1) + price(2) + price(3) + price(4) / 2);  // the unlock, levels 2 and 3, half of 4
    EXPECT_TRUE(row.m_UnlockBtn->interactable());
    TapObject(*row.m_UnlockBtn);
    const MinerDetailInfo& miner = Cave().workers[0];
    ASSERT_TRUE(miner.unlock);
    EXPECT_EQ(miner.level, 1);
    EXPECT_FLOAT_EQ(row.m_SelfRT->sizeDelta().y, MinerItem::UnlockH);
    EXPECT_FALSE(row.m_HeadShadow->gameObject()->activeSelf());
    EXPECT_EQ(row.m_LevelText->text(), "LV1");
    EXPECT_EQ(row.m_NextLevelText->text(), "Digging efficiency: 4/min");
    ASSERT_EQ(w->m_MinerAnimController->Workers().size(), 1u);
    const MinerAnim& figure = *w->m_MinerAnimController->Workers()[0];
    EXPECT_EQ(figure.MinerID(), miner.id);
    EXPECT_NEAR(figure.transform()->position().x, w->m_MinerAnimController->m_PosList[0]->position().x,
                0.01f);
    w->RefreshMiner();  // seen again: no second figure
    EXPECT_EQ(w->m_MinerAnimController->Workers().size(), 1u);

    // Held: levels 2 and 3 are paid, 4 is out of reach and the button turns off.
    HoldObject(*row.m_LvUpBtn, 1.0f);
    EXPECT_EQ(miner.level, 3);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(std::to_string(price(4) / 2)));
    EXPECT_FALSE(row.m_LvUpBtn->selfBtn->interactable());
    ExpectLayoutInEveryLanguage(*w, "UIMineralCaveWindow_miners", [w] { w->RefreshText(); });
    Close();

    Cave().workers[1].unlock = true;
    Cave().workers[1].level = 20;
    w = Open();
    ASSERT_NE(w, nullptr);
    MinerItem& top = *w->Items()[1];
    EXPECT_TRUE(top.IsMaxLevel());
    EXPECT_FLOAT_EQ(top.m_SelfRT->sizeDelta().y, MinerItem::MaxLvH);
    EXPECT_TRUE(top.m_LeveMax->activeSelf());
    EXPECT_FALSE(top.m_NextLevel->activeSelf());
    EXPECT_EQ(top.m_LevelMaxText->text(), "LV20");
    EXPECT_EQ(w->m_MinerAnimController->Workers().size(), 2u);
}

// The cart button goes off when the cart leaves and comes back with the cave's Free step itself, also
// when the stage has no roll-in to show because it counted its cart as back all along (the window was
// opened while the cart was on its way back).
TEST_F(CaveWindow, TheCartButtonAcrossACartTrip) {
    UIMineralCaveWindow* w = Open();
    ASSERT_NE(w, nullptr);
    MinerAnimController& stage = *w->m_MinerAnimController;
    EXPECT_GE(stage.m_PosList.size(), ConfigCheck::MinerPlaces);  // what the configuration check allows
    EXPECT_TRUE(CartButton(*w));
    ASSERT_TRUE(Tap(*w, "Body/CaveLevel/TramcarBtn"));
    EXPECT_EQ(Cave().animState, MineralCaveAnimState::MoveToTar);
    EXPECT_FALSE(CartButton(*w));
    EXPECT_FALSE(stage.HasTramcar());
    kit->Wait(2.1f);
    EXPECT_NEAR(stage.m_TramcarAnim->rectTransform()->anchoredPosition().x,
                stage.CartRest().x - MinerAnimController::CartOffX, 0.5f);
    AnswerCart(MineralCaveAnimState::MoveToTar);   // at the train: unloading
    AnswerCart(MineralCaveAnimState::PutDownRes);  // unloaded: on its way back
    EXPECT_EQ(Cave().animState, MineralCaveAnimState::Back);
    EXPECT_EQ(Cave().mineralCapCur, 0);
    EXPECT_FALSE(CartButton(*w));
    AnswerCart(MineralCaveAnimState::Back);  // back at the cave
    EXPECT_EQ(Cave().animState, MineralCaveAnimState::Free);
    EXPECT_TRUE(CartButton(*w));
    EXPECT_EQ(CartClip(*w), "che_kong");
    kit->Wait(2.1f);
    EXPECT_TRUE(stage.HasTramcar());
    EXPECT_NEAR(stage.m_TramcarAnim->rectTransform()->anchoredPosition().x, stage.CartRest().x, 0.5f);

    // Empty now: the button does nothing.
    ASSERT_TRUE(Tap(*w, "Body/CaveLevel/TramcarBtn"));
    EXPECT_EQ(Cave().animState, MineralCaveAnimState::Free);
    Close();

    // Opened while the cart comes back: the stage keeps its cart at rest and ignores the Free step.
    Cave().mineralCapCur = 20;
    MineralCaveHelper::SendMineral(L::Cave1);
    AnswerCart(MineralCaveAnimState::MoveToTar);
    AnswerCart(MineralCaveAnimState::PutDownRes);
    ASSERT_EQ(Cave().animState, MineralCaveAnimState::Back);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(CartButton(*w));
    EXPECT_TRUE(w->m_MinerAnimController->HasTramcar());
    AnswerCart(MineralCaveAnimState::Back);
    EXPECT_TRUE(CartButton(*w));
    EXPECT_EQ(w->m_MinerAnimController->LastState(), MineralCaveAnimState::Free);
}

// The cart's load look follows the stock: up to half full the first load, above half the second, full
// the third, empty the empty cart; copper loads look copper.
TEST_F(CaveWindow, TheCartShowsHowFullTheCaveIs) {
    const struct {
        const char* cave;
        int cur, max;
        const char* clip;
    } cases[] = {
        {L::Cave1, 50, 100, "tie_lv1"},  {L::Cave1, 1, 100, "tie_lv1"},  {L::Cave1, 51, 100, "tie_lv2"},
        {L::Cave1, 100, 100, "tie_lv3"}, {L::Cave1, 0, 100, "che_kong"}, {L::Cave2, 150, 150, "tong_lv3"},
        {L::Cave2, 75, 150, "tong_lv1"},
    };
    MineralCaveHelper::UnlockCave(L::Cave2, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cave) + " " + std::to_string(c.cur));
        Cave(c.cave).mineralCapCur = c.cur;
        Cave(c.cave).mineralCapMax = c.max;
        UIMineralCaveWindow* w = Open(c.cave);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(CartClip(*w), c.clip);
        Close();
    }
}

// A miner digs for 10 to 40 s, carries the ore to the cart in 4 s, holds it while the cart is away and
// unloads once it is back (the cart's look then follows the stock), then walks back to its place.
TEST_F(CaveWindow, AMinerHoldsItsOreUntilTheCartIsBack) {
    Cave().workers[0].unlock = true;
    Cave().workers[0].level = 1;
    UIMineralCaveWindow* w = Open();
    ASSERT_NE(w, nullptr);
    MinerAnim& figure = *w->m_MinerAnimController->Workers()[0];
    EXPECT_EQ(figure.Step(), Step::Action);
    ASSERT_TRUE(Tap(*w, "Body/CaveLevel/TramcarBtn"));
    kit->Wait(MinerAnim::MaxDigSeconds + MinerAnim::WalkSeconds + 0.5f);
    EXPECT_EQ(figure.Step(), Step::Wait);
    EXPECT_NEAR(figure.transform()->position().x, w->m_MinerAnimController->m_TramcarPos->position().x, 0.5f);

    AnswerCart(MineralCaveAnimState::MoveToTar);
    AnswerCart(MineralCaveAnimState::PutDownRes);
    AnswerCart(MineralCaveAnimState::Back);
    EXPECT_EQ(figure.Step(), Step::Wait);  // the cart still rolls in
    kit->Wait(MinerAnimController::CartSeconds + 0.1f);
    EXPECT_EQ(figure.Step(), Step::PutDown);
    EXPECT_TRUE(WaitFor([&] { return figure.Step() == Step::Zou; }, 3.0f));
    EXPECT_EQ(CartClip(*w), "che_kong");  // the cave's stock went to the train
    EXPECT_TRUE(WaitFor([&] { return figure.Step() == Step::Action; }, MinerAnim::WalkSeconds + 0.2f));
    EXPECT_NEAR(figure.transform()->position().x, w->m_MinerAnimController->m_PosList[0]->position().x, 0.5f);
}

}  // namespace
