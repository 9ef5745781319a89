/*
 * Builds the button for one manager and opens the manager window from it. Create assembles the
 * item, SetInfo stores and shows the id, and a tap sends that id to the window together with the
 * fixed manager area.
 */
#include "devtools/harness/Test_Manager.h"

#include <memory>
#include <string>
#include "devtools/harness/BindClick.h"

#include "config/GameKey.h"
#include "devtools/harness/HarnessWidgets.h"
#include "devtools/harness/TestPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/ManagerWindowContextData.h"

namespace Brenlow::UI {

Test_Manager* Test_Manager::Create(Engine::Transform* parent) {
    namespace W = HarnessWidgets;
    Engine::UI::Button* button = W::Button(parent, "Manager", "", 18, {}, {Width, Height}, TestColors::Cyan);
    Engine::GameObject* go = button->gameObject();
    // The object stays inactive until its fields are set, because Awake binds m_SelfBtn and needs
    // it assigned by then.
    go->SetActive(false);
    auto* item = go->AddComponent<Test_Manager>();
    item->m_SelfBtn = button;
    item->m_IDText =
        W::Label(button->transform(), "ID", 18, {0.0f, -4.0f}, {Width, Height - 8.0f}, W::DarkInk);
    go->SetActive(true);
    return item;
}

void Test_Manager::Awake() {
    BindClick(m_SelfBtn.Get(), this, &Test_Manager::SelfBtnOnClick);
}

void Test_Manager::SetInfo(int id) {
    _ID = id;
    if (m_IDText) m_IDText->SetText(std::to_string(id));
}

void Test_Manager::SelfBtnOnClick() {
    // The tap is dropped without a log while CanClickBtn refuses it.
    if (!TestPanel::CanClickBtn()) return;
    auto context = std::make_shared<ManagerWindowContextData>();
    context->ID = _ID;
    context->areaID = Brenlow::Game::GameKey::MANAGER_AREA;
    ShowWindowData data;
    data.contextData = context;
    UIManager::I()->ShowWindow(WindowID::WindowID_Manager, data);
}

}  // namespace Brenlow::UI
