#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/MMEventListener.h"
#include "events/MMEventManager.h"
#include "events/PropChangeEvent.h"
#include "events/window/WindowID.h"
#include "save/OrderInfo.h"
#include "save/PorterDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "save/UIPorterType.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/service/ReceptionGoldArea.h"
#include "sim/OrderHelper.h"
#include "sim/PropsHelper.h"
#include "support/GamePlayer.h"
#include "support/GameRun.h"

// At a million coins and more, the smallest sums of the game still move the balance.

using namespace Brenlow::Game;
using Brenlow::UI::PropsHelper;
using Brenlow::UI::SaveInfoManager;

namespace {

// Every change of the gold balance as it happens: what was added or taken, and the balance's digits
// before and after.
class GoldLedger : public MMEventListener<PropChangeEvent> {
public:
    struct Entry {
        bool added;
        double amount;
        long long before, after;
    };

    GoldLedger() : last(Digits(PropsHelper::GetGoldNum())) {
        MMEventManager::AddListener<PropChangeEvent>(this);
    }
    ~GoldLedger() override { MMEventManager::RemoveListener<PropChangeEvent>(this); }
    GoldLedger(const GoldLedger&) = delete;
    GoldLedger& operator=(const GoldLedger&) = delete;

    void OnMMEvent(const PropChangeEvent& e) override {
        if (e.EventType != PropChangeType::Gold) return;
        const long long now = Digits(PropsHelper::GetGoldNum());
        entries.push_back({e.added, std::stod(e.changeBigNum.ToValueStr()), last, now});
        last = now;
    }
    // The balance in whole coins, read from its digit string (never from the type's own arithmetic).
    static long long Digits(const BigNum& gold) { return std::llround(std::stod(gold.ToValueStr())); }

    std::vector<Entry> entries;

private:
    long long last;
};

class SmallSumsScenario : public TestSupport::GameRun {};

// The level-2 game at a million coins: a finished order of 375 coins, claimed with a tap on the desk's coin
// pile, adds exactly 375; a carrier level-up priced 260 takes exactly 260; and every income the map earns
// meanwhile (the lumberjacks' trees among them) counts to the coin.
TEST_F(SmallSumsScenario, AtAMillionCoinsAnOrderOf375AndALevelUpOf260CountToTheCoin) {
    ASSERT_NO_FATAL_FAILURE(Start(2));
    PropsHelper::SetProp_BigNum(PropsHelper::PROPID_GOLD, BigNum(1000000), true);
    GoldLedger ledger;
    SaveInfoManager* save = SaveInfoManager::I();

    // A finished order of 375 coins, as the trade porters finish one.
    Brenlow::UI::OrderInfo order;
    order.id = "small-sum-order";
    order.orderID = 700001;
    order.state = Brenlow::UI::UIOrderState::Producing;
    order.totalAmount = BigNum(375);
    order.fame = 1;
    save->MakingOrderInfo_Save()->insert_or_assign(std::string(order.id), order);
    Brenlow::UI::OrderHelper::CompleteOrder("small-sum-order");
    BaseVarRes* desk = GameControl::instance->GetGamePresenter()->GetMapObject("reception_01");
    ASSERT_NE(desk, nullptr);
    auto* pile = desk->GetComponentInChildren<ReceptionGoldArea>(true);
    ASSERT_NE(pile, nullptr);
    Run(1.5f);
    ASSERT_TRUE(pile->gameObject()->activeSelf()) << "the finished order shows coins on the desk";
    Modules::Core::touch::GestureControl::m_Instance->UpGameCameraPosition(desk->transform()->position() +
                                                                           Engine::Vector3{1.5f, 1.0f, 0});
    Run(0.5f);
    TapAt(pile->transform()->position() + Engine::Vector3{0, 0.3f, 0});
    Run(2.0f);
    EXPECT_TRUE(save->CompleteOrderInfo_Save()->empty()) << "the tap claimed the order";

    // A carrier route at level 12: the next level costs 260.
    std::string route;
    Brenlow::UI::PorterDetailInfo* record = nullptr;
    for (auto& [id, info] : *save->PorterInfo_Save())
        if (!record && info.type == Brenlow::UI::UIPorterType::Stevedore) {
            route = id;
            record = &info;
        }
    ASSERT_NE(record, nullptr) << "the map has carriers on foot";
    record->level = 12;
    TestSupport::GamePlayer player([this] { Frame(); });
    ASSERT_TRUE(player.OpenArea(route, WindowID::WindowID_Porter));
    ASSERT_TRUE(player.TapButton(WindowID::WindowID_Porter, "LvUpBtn"));
    player.Wait(0.3f);
    EXPECT_EQ(record->level, 13);
    player.Close(WindowID::WindowID_Porter);
    Run(20.0f);

    int claims = 0, levelUps = 0, incomes = 0;
    for (const GoldLedger::Entry& e : ledger.entries) {
        const long long change = e.after - e.before;
        if (e.added && e.amount == 375) ++claims;
        if (!e.added && e.amount == 260) ++levelUps;
        if (e.added && e.amount != 375) ++incomes;
        const double want = e.added ? e.amount : -e.amount;
        EXPECT_LE(std::fabs(static_cast<double>(change) - want), 0.5)
            << (e.added ? "+" : "-") << e.amount << " moved " << e.before << " to " << e.after;
    }
    EXPECT_EQ(claims, 1) << "the claim paid 375";
    EXPECT_EQ(levelUps, 1) << "the level-up took 260";
    EXPECT_GT(incomes, 0) << "the map earned meanwhile";
    EXPECT_GT(ledger.entries.back().after, 1000000 + 375 - 260);
}

}  // namespace
