/*
 * Shows tips, reward popups and the compensation popup, plays frames and taps against them, and
 * checks when they close, what they show and how often their close actions run. The tip and the
 * reward popup open through the kit with a context record. The compensation popup is instantiated
 * straight from its prefab under the manager's top root, so its timer and button are driven
 * directly. Windows destroy themselves while frames run, so the tests keep an Engine::Ref beside
 * the raw pointer and ask the Ref whether the window still exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/BigNum.h"
#include "core/ResUtility.h"
#include "core/StringFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/WallClock.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "support/DialogTestKit.h"
#include "ui/framework/UICompensationWindow.h"
#include "ui/framework/UINormalTipWindow.h"
#include "ui/framework/UIReceiveWindow.h"

using namespace Brenlow::UI;

namespace {

class ToastsAndRewards : public TestSupport::DialogTest {
protected:
    UINormalTipWindow* OpenTip(const std::string& text) {
        auto tip = std::make_shared<NormalTipWindowContextData>();
        tip->tipStr = text;
        return kit->Open<UINormalTipWindow>(WindowID::WindowID_NormalTip, With(tip));
    }
    // The record carries the same content text for each type, and infos matters to the grid of
    // ReceiveType::More. The close action captures the fixture and counts into rewardClosed, so
    // the window must not outlive the test. GoogleTest builds a new fixture for each test, so the
    // count starts at 0.
    UIReceiveWindow* OpenReward(ReceiveType type, std::vector<ReceiveInfo> infos = {}) {
        auto record = std::make_shared<ReceiveWindowContextData>();
        record->receiveType = type;
        record->content = "+ 1.5K";
        record->receiveInfos = std::move(infos);
        record->closeAction = [this] { ++rewardClosed; };
        return kit->Open<UIReceiveWindow>(WindowID::WindowID_Receive, With(record));
    }
    int rewardClosed = 0;
};

// Left alone, the tip starts closing in the frame that first reaches 3 s and is gone 0.3 s later.
TEST_F(ToastsAndRewards, ShortTipClosesItselfAtThreeSeconds) {
    UINormalTipWindow* w =
        OpenTip(StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_GE_tip_miner), 3));
    ASSERT_NE(w, nullptr);
    Engine::Ref<UINormalTipWindow> alive(w);
    EXPECT_EQ(w->m_DesText->text(), "Mining factory will be opened after upgrading to level 3");
    // The start is put one frame before the current time, and the final check allows two frames
    // either way.
    const float opened = static_cast<float>(Engine::Time::time()) - TestSupport::WindowKit::FrameSeconds;
    // -1 means no closing seen yet. If the tip never starts to close, the difference below is
    // negative and the check fails.
    float closingAt = -1;
    // The frame limit ends the loop even if the tip stays open.
    for (int frame = 0; frame < 150 && alive; ++frame) {
        kit->Step();
        // Only the first closing frame is kept. The Ref is asked again after the step, because
        // that step may have destroyed the window and IsClosing must not be called on it then.
        if (closingAt < 0 && alive && alive->IsClosing())
            closingAt = static_cast<float>(Engine::Time::time());
    }
    EXPECT_FALSE(alive);
    EXPECT_NEAR(closingAt - opened, 3.0f, 2 * TestSupport::WindowKit::FrameSeconds);
}

TEST_F(ToastsAndRewards, ShortTipClosesOnATapOnce) {
    UINormalTipWindow* w = OpenTip("Saved");
    ASSERT_NE(w, nullptr);
    Engine::Ref<UINormalTipWindow> alive(w);
    ASSERT_TRUE(Tap(*w, "Container"));
    // The tap starts the closing at once, but the window lives on until its animation ends, hence
    // the wait before the Ref is checked.
    EXPECT_TRUE(w->IsClosing());
    Wait(0.5f);
    EXPECT_FALSE(alive);
}

// A tap during the pop-in does nothing; after it, the close action runs once, after the pop-out.
TEST_F(ToastsAndRewards, RewardPopupClosesOnlyAfterItsPopIn) {
    UIReceiveWindow* w = OpenReward(ReceiveType::Cash_lv2);
    ASSERT_NE(w, nullptr);
    Engine::Ref<UIReceiveWindow> alive(w);
    EXPECT_EQ(w->m_image->sprite(), w->m_sprites[1]);
    EXPECT_EQ(w->m_Content->text(), "+ 1.5K");
    // The kit's taps wait for the entrance; this one is played while it runs.
    Engine::Transform* mask = w->transform()->Find("Mask");
    ASSERT_NE(mask, nullptr);
    const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*mask->gameObject());
    // The tap is aimed at the middle of the mask's screen rectangle: with x = 100 and width = 200
    // it lands at x = 200. Stepping exactly frameCount() frames plays the whole script while the
    // entrance is still running.
    Engine::InputScript s;
    s.Tap(0, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}).Frame();
    Engine::Input::Play(s);
    kit->Step(s.frameCount());
    EXPECT_FALSE(w->CanClose());
    EXPECT_FALSE(w->IsClosing());
    Wait(0.4f);
    EXPECT_TRUE(w->CanClose());
    const float turned = w->m_lightTf->localEulerAngles().z;
    EXPECT_GT(turned, 0.0f);  // the light spins
    ASSERT_TRUE(Tap(*w, "Mask"));
    // The tap has been accepted, but the action has not run: it waits for the pop-out, so the
    // count changes only after the next wait.
    EXPECT_EQ(rewardClosed, 0);
    Wait(0.4f);
    EXPECT_EQ(rewardClosed, 1);
    EXPECT_FALSE(alive);
}

TEST_F(ToastsAndRewards, DiamondPackShowsItsArt) {
    UIReceiveWindow* w = OpenReward(ReceiveType::Diamond_lv4);
    ASSERT_NE(w, nullptr);
    // Cash and diamond art share one array. The grid test expects cash at index 0 and diamonds at
    // index 3, while the single picture expects index 1 for Cash_lv2 and index 6 for Diamond_lv4.
    EXPECT_EQ(w->m_image->sprite(), w->m_sprites[6]);
    EXPECT_TRUE(w->m_image->gameObject()->activeSelf());
}

// The grid: two cells a row 20 apart, the even one on the right, a last odd cell centred, rows centred.
TEST_F(ToastsAndRewards, RewardGridPlacesAndScalesItsCells) {
    // Expected centre of one cell, in the order of the grid's children.
    struct Cell {
        float x, y;
    };
    struct Case {
        std::vector<ReceiveInfo::InfoType> kinds;
        float scale;
        std::vector<Cell> cells;  // for the template's 320 x 320 cell
    };
    using K = ReceiveInfo::InfoType;
    // Centres in a row are 320 + 20 = 340 apart, which gives 180 and -160. That pair sits 10 to
    // the right of the middle, not at 170 and -170. Rows are 320 apart with no gap, so two rows
    // lie at 160 and -160 and a single row at 0. The picture's scale grows as cells get fewer: 1.0
    // for three, 1.2 for two, 1.3 for one.
    const Case cases[] = {
        {{K::Cash, K::Diamond, K::ManagerCoin}, 1.0f, {{180, 160}, {-160, 160}, {0, -160}}},
        {{K::Diamond}, 1.3f, {{0, 0}}},
        {{K::Cash, K::Diamond}, 1.2f, {{180, 0}, {-160, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<ReceiveInfo> infos;
        // Amounts follow the index, 100, 200, 300, so a label in the wrong cell is noticed by the
        // text check below.
        for (size_t i = 0; i < c.kinds.size(); ++i)
            infos.push_back({c.kinds[i], BigNum(static_cast<int>(i + 1) * 100)});
        UIReceiveWindow* w = OpenReward(ReceiveType::More, infos);
        ASSERT_NE(w, nullptr);
        kit->Step();  // the cell template is gone at the frame's end
        // For ReceiveType::More the grid replaces the single picture and its text, although the
        // record still carries a content string.
        EXPECT_FALSE(w->m_image->gameObject()->activeSelf());
        EXPECT_FALSE(w->m_Content->gameObject()->activeSelf());
        Engine::Transform* grid = w->m_moreTf.Get();
        ASSERT_TRUE(grid->gameObject()->activeSelf());
        // This must stay an ASSERT: the loop below uses the child index to read c.cells and
        // c.kinds.
        ASSERT_EQ(grid->childCount(), static_cast<int>(c.cells.size()));
        for (int i = 0; i < grid->childCount(); ++i) {
            Engine::Transform* cell = grid->GetChild(i);
            EXPECT_NEAR(cell->localPosition().x, c.cells[static_cast<size_t>(i)].x, 1e-3f) << i;
            EXPECT_NEAR(cell->localPosition().y, c.cells[static_cast<size_t>(i)].y, 1e-3f) << i;
            Engine::Transform* img = cell->Find("img");
            EXPECT_FLOAT_EQ(img->localScale().x, c.scale);
            auto* image = img->gameObject()->GetComponent<Engine::UI::Image>();
            // The manager coin has a sprite field of its own; the other two kinds come from the
            // shared array.
            const auto expected = c.kinds[static_cast<size_t>(i)] == K::ManagerCoin ? w->m_managerSp
                                  : c.kinds[static_cast<size_t>(i)] == K::Diamond   ? w->m_sprites[3]
                                                                                    : w->m_sprites[0];
            EXPECT_EQ(image->sprite(), expected);
            auto* label = cell->Find("Text")->gameObject()->GetComponent<Engine::UI::Text>();
            EXPECT_EQ(label->text(), "x" + BigNum((i + 1) * 100).ToString());
        }
        // Closed without animation and given two frames to go, so that the next case starts with a
        // new window and a grid without old cells.
        kit->manager().CloseWindowDirectly(WindowID::WindowID_Receive);
        kit->Step(2);
    }
}

// The compensation popup pays once, whichever comes first: the tap, or the time running out. A tap in
// the frame the time runs out, and the timer of the frames before the popup is gone, pay nothing more.
TEST_F(ToastsAndRewards, CompensationPopupPaysOnce) {
    auto prefab = ResUtility::LoadUIResource<Engine::GameObject>("UICompensationWindow");
    ASSERT_NE(prefab, nullptr);
    // The last two ways put two triggers into one frame, before the popup has been removed.
    enum class Way { LeftAlone, TapEarly, TapAsTimeRunsOut, TimerTwiceBeforeGone };
    for (Way way : {Way::LeftAlone, Way::TapEarly, Way::TapAsTimeRunsOut, Way::TimerTwiceBeforeGone}) {
        int paid = 0;
        Engine::GameObject* go =
            Engine::Object::Instantiate(prefab.get(), kit->manager().UITopWidowRoot.Get());
        auto* popup = go->GetComponent<UICompensationWindow>();
        ASSERT_NE(popup, nullptr);
        // The action refers to this iteration's counter, so the popup has to be gone before the
        // iteration ends. The 200 frames and the Ref check at the end of the loop see to that.
        popup->closeAction = [&] { ++paid; };
        Engine::Ref<Engine::GameObject> alive(go);
        switch (way) {
            case Way::LeftAlone:
                Wait(5.0f);
                EXPECT_EQ(paid, 0);  // 5 s exactly is not yet more than 5 s
                kit->Step();
                break;
            case Way::TapEarly:
                Wait(1.0f);
                ASSERT_TRUE(alive);
                // The button's event is invoked directly, without the input system. The payment
                // comes at once, unlike the reward popup, whose action waits for the pop-out.
                popup->m_CloseBtn->onClick().Invoke();
                EXPECT_EQ(paid, 1);
                kit->Step();
                break;
            case Way::TapAsTimeRunsOut:
                Wait(5.0f);
                // Update is called by hand, so the timer passes 5 s without a whole frame being
                // played. The popup still exists and its button can still be invoked.
                popup->Update();                        // the timer runs out in this frame...
                popup->m_CloseBtn->onClick().Invoke();  // ...and the tap lands in it
                break;
            case Way::TimerTwiceBeforeGone:
                Wait(5.0f);
                popup->Update();
                // The second call finds the time already over and must not pay again.
                popup->Update();
                break;
        }
        EXPECT_EQ(paid, 1) << static_cast<int>(way);
        // Plays on long after the payment, to show that no late timer pays a second time and that
        // the popup does disappear.
        kit->Step(200);
        EXPECT_EQ(paid, 1) << static_cast<int>(way);
        EXPECT_FALSE(alive) << static_cast<int>(way);
    }
}

// The compensation popup is no managed window: its picture only.
TEST_F(ToastsAndRewards, CompensationPopupPicture) {
    auto prefab = ResUtility::LoadUIResource<Engine::GameObject>("UICompensationWindow");
    ASSERT_NE(prefab, nullptr);
    Engine::Object::Instantiate(prefab.get(), kit->manager().UITopWidowRoot.Get());
    kit->Step(2);
    EXPECT_FALSE(kit->Screenshot("UICompensationWindow_en").empty());
}

TEST_F(ToastsAndRewards, LayoutInEveryLanguage) {
    // The text is looked up inside the opener, so each call of it formats the string afresh
    // instead of reusing one made earlier.
    CheckEveryLanguage("UINormalTipWindow", WindowID::WindowID_NormalTip, [&]() -> UIWindowBase* {
        return OpenTip(StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_GE_tip_miner), 3));
    });
    // Two looks of the same window are checked, the single picture and the grid; the names keep
    // their results apart.
    CheckEveryLanguage("UIReceiveWindow_Diamond", WindowID::WindowID_Receive,
                       [&]() -> UIWindowBase* { return OpenReward(ReceiveType::Diamond_lv5); });
    CheckEveryLanguage("UIReceiveWindow_More", WindowID::WindowID_Receive, [&]() -> UIWindowBase* {
        return OpenReward(ReceiveType::More, {{ReceiveInfo::InfoType::Cash, BigNum(15000)},
                                              {ReceiveInfo::InfoType::Diamond, BigNum(120)},
                                              {ReceiveInfo::InfoType::ManagerCoin, BigNum(3)}});
    });
}

}  // namespace
