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
    for (Engine::UI::Text* t : labels)
        if (t->isActiveAndEnabled() && !t->text().empty()) texts.push_back(t);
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
         t[0]->SetResizeTextForBestFit(false);
         t[0]->SetFontSize(12);
     },
     "is drawn at 12 px"},
    {"AWhiteLabelOnAWhitePlate",
     [](auto& t) {
         // A plain white image right behind the label.
         Engine::GameObject* plate = Engine::GameObject::Create("Plate", t[0]->transform()->parent());
         plate->transform()->SetSiblingIndex(t[0]->transform()->GetSiblingIndex());
         auto* rt = plate->AddComponent<Engine::UI::RectTransform>();
         rt->SetAnchorMin({0, 0});
         rt->SetAnchorMax({1, 1});
         rt->SetSizeDelta({0, 0});
         plate->AddComponent<Engine::UI::Image>();
         t[0]->SetColor(Engine::Color::White());
     },
     "stands out by 1.0:1"},
};

std::string PlantName(const ::testing::TestParamInfo<Plant>& row) {
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Plants, ReadingCheckTest, ::testing::ValuesIn(kPlants), PlantName);

}  // namespace
