/*
 * Checks that a label and its value keep their reading order in right-to-left rows. A table of
 * hand-placed boxes first runs the checker on its own, without any window. The two window tests
 * then switch an open window to Arabic, refresh it, let frames pass and run the same checker over
 * what is drawn. One of them also puts a row back to left-to-right places to show that the checker
 * notices it in a real window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AreaWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "lang/RtlRow.h"
#include "support/RtlReadingOrder.h"
#include "ui/production/UIHarvestWindow.h"
#include "ui/production/UIPeelingWindow.h"

// The reading order of right-to-left rows: a label's value stands on its left.

namespace {

using namespace Brenlow::UI;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using TestSupport::RtlReadingOrder;
using L = TestSupport::StandardLayout;

// Right-to-left letters closed by a colon. The cases below rely on both: the Latin label and the
// title without a colon must not be reported.
constexpr const char* kNextLevel =
    "\u0627\u0644\u0645\u0633\u062a\u0648\u0649 \u0627\u0644\u062a\u0627\u0644\u064a:";

// Rows of texts on a screen, each box 40 px high; whether the check finds a value read before its label.
TEST(RtlReadingOrderRows, AValueAtTheRightOfARightToLeftLabelIsReadBeforeIt) {
    using T = RtlReadingOrder::DrawnText;
    // Boxes are x, y, width, height. A label at 300 and 200 wide ends at 500, so a value at 540
    // stands 40 px to its right and is caught. Three line heights are 120 px, so the one at 630,
    // 130 px away, is out of reach. With texts on both sides the smaller gap decides: 10 px at the
    // left against 100 at the right passes, 170 against 20 is caught.
    const struct {
        const char* name;
        std::vector<T> row;
        bool caught;
    } cases[] = {
        {"value at its left",
         {{nullptr, kNextLevel, {600, 100, 200, 40}, "label"}, {nullptr, "12", {500, 100, 60, 40}, "value"}},
         false},
        {"value at its right",
         {{nullptr, kNextLevel, {300, 100, 200, 40}, "label"}, {nullptr, "12", {540, 100, 60, 40}, "value"}},
         true},
        {"value at its right, a blank after the colon",
         {{nullptr, std::string(kNextLevel) + " ", {300, 100, 200, 40}, "label"},
          {nullptr, "12", {540, 100, 60, 40}, "value"}},
         true},
        {"a Latin label reads left to right",
         {{nullptr, "Next Level:", {300, 100, 200, 40}, "label"},
          {nullptr, "12", {540, 100, 60, 40}, "value"}},
         false},
        {"no colon: a title, not a label",
         {{nullptr, "\u0627\u0644\u0645\u0633\u062a\u0648\u0649", {300, 100, 200, 40}, "title"},
          {nullptr, "12", {540, 100, 60, 40}, "value"}},
         false},
        {"the nearer text at its left is its value",
         {{nullptr, kNextLevel, {300, 100, 200, 40}, "label"},
          {nullptr, "12", {260, 100, 30, 40}, "value"},
          {nullptr, "99", {600, 100, 60, 40}, "other"}},
         false},
        {"nearer at its right than at its left",
         {{nullptr, kNextLevel, {300, 100, 200, 40}, "label"},
          {nullptr, "12", {100, 100, 30, 40}, "far"},
          {nullptr, "99", {520, 100, 60, 40}, "value"}},
         true},
        {"on another row",
         {{nullptr, kNextLevel, {300, 100, 200, 40}, "label"}, {nullptr, "12", {540, 150, 60, 40}, "value"}},
         false},
        {"beyond three line heights",
         {{nullptr, kNextLevel, {300, 100, 200, 40}, "label"}, {nullptr, "12", {630, 100, 60, 40}, "value"}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = RtlReadingOrder::Check(c.row, "here: ");
        if (c.caught) {
            // The message names the value's box first and the label's box last, so "label label"
            // is the fixed wording followed by the name given in the table.
            EXPECT_THAT(problems, Contains(HasSubstr("value is read before its label label")));
        } else {
            EXPECT_THAT(problems, IsEmpty());
        }
    }
}

class RtlRows : public AreaWindowTest::AreaWindowFixture {};

// The lumberjack window in Arabic reads its label rows from the right; a row left unmirrored (as the
// template places it for left-to-right languages) is caught.
TEST_F(RtlRows, AnUnmirroredRowInTheLumberjackWindowIsCaught) {
    auto* w = TapArea<UIHarvestWindow>(AreaType::Harvest, L::Harvest, WindowID::WindowID_Harvest);
    ASSERT_NE(w, nullptr);
    GlobalManager::SetLanguage(*LangTextManager::IdOf("ar"));
    w->RefreshShow();
    kit->Step(2);
    // The mirrored window has to pass first; otherwise the finding expected below could come from
    // some other row.
    EXPECT_THAT(kit->CheckReading(*w), IsEmpty());

    Engine::GameObject* row = Find(*w, "Container/GoldRow");
    ASSERT_NE(row, nullptr);
    RtlRow* mirror = row->GetComponent<RtlRow>();
    ASSERT_NE(mirror, nullptr);
    // Called on this one row, so the language in force stays Arabic: the texts still read from the
    // right while their places are those for English.
    mirror->OnLangChange(*LangTextManager::IdOf("en"));  // the template's left-to-right places
    kit->Step();
    EXPECT_THAT(kit->CheckReading(*w), Contains(HasSubstr("is read before its label")));
}

// The peeling machine's milestone row in Arabic reads from the right: the machine now, an arrow pointing
// left, the machine at the milestone; back in English as the template placed it.
TEST_F(RtlRows, TheMilestoneRowTurnsItsArrowInArabic) {
    // Set before the tap, so the window opens on a standing machine instead of the unbuilt one of
    // the standard layout.
    save().PeelingInfo_Save()->TryGet(L::Peeling1)->level = 3;
    auto* w = TapArea<UIPeelingWindow>(AreaType::Peeling, L::Peeling1, WindowID::WindowID_Peeling);
    ASSERT_NE(w, nullptr);
    // Arabic comes a second time to show that the row is mirrored afresh after English, not from
    // wherever the previous pass left it.
    for (const char* code : {"ar", "en", "ar"}) {
        SCOPED_TRACE(code);
        GlobalManager::SetLanguage(*LangTextManager::IdOf(code));
        w->RefreshShow();
        kit->Step(2);
        Engine::GameObject* arrow = Find(*w, "Container/EffectRoot/Arrow");
        ASSERT_NE(arrow, nullptr);
        const bool arabic = std::string(code) == "ar";
        EXPECT_EQ(arrow->transform()->localScale().x < 0.0f, arabic) << "drawn mirrored, pointing left";
        const float origin =
            TestSupport::WindowKit::ScreenRect(*Find(*w, "Container/EffectRoot/OriginIcon")).x;
        const float up = TestSupport::WindowKit::ScreenRect(*Find(*w, "Container/EffectRoot/UpIcon")).x;
        const float at = TestSupport::WindowKit::ScreenRect(*arrow).x;
        // Left edges are compared, so a larger x means further right, which is read first in
        // Arabic. Comparing with the flag checks the opposite order for English in the same line.
        EXPECT_EQ(origin > up, arabic) << "the machine now stands first in reading order";
        EXPECT_TRUE(at > std::min(origin, up) && at < std::max(origin, up)) << "the arrow between them";
        EXPECT_THAT(kit->CheckReading(*w), IsEmpty());
    }
}

}  // namespace
