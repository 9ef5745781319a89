/*
 * Opens the exit dialog once for each row of a table, lets the row's lambda alter the live labels,
 * and compares what CheckReading returns with the row's expected text. The rows are test
 * parameters, so each one runs as a separate test on a dialog opened anew. The row with neither
 * lambda nor text is the control and demands an empty list. The other rows need just one problem
 * containing their text, so further problems caused by the same change do not fail them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MetaWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/meta/DialogTweens.h"
#include "ui/meta/UIExitWindow.h"

// The reading check on a real dialog: clean as the game draws it, failing on each planted fault.

namespace {

using namespace Brenlow::UI;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A fault planted in the dialog as drawn, and what the check says of it (no plant: nothing).
struct Plant {
    // Becomes part of the test's name through PlantName, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<void(std::vector<Engine::UI::Text*>&)> plant;
    const char* caught;
};

class ReadingCheckTest : public MetaTest::MetaWindowFixture, public ::testing::WithParamInterface<Plant> {};

TEST_P(ReadingCheckTest, OfTheExitDialog) {
    auto* window = kit->Open<UIExitWindow>(WindowID::WindowID_Exit);
    ASSERT_NE(window, nullptr);
    kit->Wait(DialogTweens::PopInSeconds);
    std::vector<Engine::UI::Text*> labels, texts;  // the title first
    window->gameObject()->GetComponentsInChildren<Engine::UI::Text>(labels);
    // Hidden, disabled and empty labels are dropped, so that the plants' indexes 0 and 1 mean
    // labels that are drawn.
    for (Engine::UI::Text* t : labels)
        if (t->isActiveAndEnabled() && !t->text().empty()) texts.push_back(t);
    // The plants index t[0] and t[1] without a check of their own.
    ASSERT_GE(texts.size(), 2u);
    if (GetParam().plant) GetParam().plant(texts);
    kit->Step();
    const std::vector<std::string> problems = kit->CheckReading(*window);
    if (!GetParam().caught) {
        EXPECT_THAT(problems, IsEmpty());
    } else {
        EXPECT_THAT(problems, ::testing::Contains(HasSubstr(GetParam().caught)));
    }
}

const Plant kPlants[] = {
    {"AsDrawn", nullptr, nullptr},
    {"OneLabelMovedOntoAnother",
     [](auto& t) { t[1]->transform()->SetPosition(t[0]->transform()->position()); }, "runs into"},
    {"ALabelAt12Px",
     [](auto& t) {
         // Best fit picks a size by itself, so it is switched off for the 12 to hold.
         t[0]->SetResizeTextForBestFit(false);
         t[0]->SetFontSize(12);
     },
     "is drawn at 12 px"},
    {"AWhiteLabelOnAWhitePlate",
     [](auto& t) {
         // A plain white image right behind the label.
         Engine::GameObject* plate = Engine::GameObject::Create("Plate", t[0]->transform()->parent());
         // Taking the label's index moves the label one place later, and later siblings are drawn
         // on top: with the label at 0, the plate becomes 0 and the label 1.
         plate->transform()->SetSiblingIndex(t[0]->transform()->GetSiblingIndex());
         auto* rt = plate->AddComponent<Engine::UI::RectTransform>();
         rt->SetAnchorMin({0, 0});
         rt->SetAnchorMax({1, 1});
         rt->SetSizeDelta({0, 0});
         plate->AddComponent<Engine::UI::Image>();
         t[0]->SetColor(Engine::Color::White());
     },
     "stands out by 1.0:1"},
    {"AWordCutBetweenItsLetters",
     [](auto& t) {
         // With a fixed size the text cannot shrink to fit, and a word without spaces can then
         // only break between letters.
         t[1]->SetResizeTextForBestFit(false);
         t[1]->SetFontSize(48);
         t[1]->SetText("Holzfällergewinnerhöhungsbescheinigungsformular");
     },
     "breaks inside a word: \"Holzf"},
    {"APlaceholderLeftInAText", [](auto& t) { t[1]->SetText("Come back in {0} minutes"); },
     "shows the placeholder {0} unfilled"},
    {"ATitleWiderThanItsRibbon",
     [](auto& t) {
         t[0]->SetResizeTextForBestFit(false);
         t[0]->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
         t[0]->SetText("Leave the sawmill for today?");
     },
     "runs past its frame Container/Ribbon by"},
    {"APlateOverHalfAButton",
     [](auto& t) {
         // A plate over the lower half of the button, reaching below it.
         Engine::GameObject* container = t[0]->transform()->parent()->parent()->gameObject();
         Engine::GameObject* button = nullptr;
         for (size_t i = 0; i < container->childCount(); ++i)
             if (container->child(i)->name() == "Stay") button = container->child(i);
         // A failure here returns from the lambda only; the test is marked failed but still goes
         // on to the check.
         ASSERT_NE(button, nullptr);
         Engine::GameObject* plate = Engine::GameObject::Create("Plate", container->transform());
         auto* rt = plate->AddComponent<Engine::UI::RectTransform>();
         const auto* under = Engine::UI::RectTransform::Of(button);
         rt->SetAnchorMin(under->anchorMin());
         rt->SetAnchorMax(under->anchorMax());
         rt->SetSizeDelta(under->sizeDelta());
         // For a button 100 high the plate moves down by 50, so it covers the lower half and
         // reaches 50 below.
         rt->SetAnchoredPosition(under->anchoredPosition() - Engine::Vector2{0, under->sizeDelta().y * 0.5f});
         plate->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color(0.4f, 0.3f, 0.2f, 1.0f));
     },
     "Container/Plate is drawn over the control Container/Stay by"},
};

std::string PlantName(const ::testing::TestParamInfo<Plant>& row) {
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Plants, ReadingCheckTest, ::testing::ValuesIn(kPlants), PlantName);

}  // namespace
