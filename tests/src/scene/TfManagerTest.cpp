/*
 * Sets a row of trees under one group, reports the camera state through StateManager and checks
 * which children TfManager leaves active, with the camera first at the origin and then at x = 20.
 */
#include <gtest/gtest.h>

#include "core/StateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "scene/TfManager.h"
#include "support/EngineTest.h"

using Engine::GameObject;

namespace {

using TfManagerTest = TestSupport::EngineTest;

// On a 1080 x 1920 screen a camera of size 5 sees 5.625 x 10 units, widened by 2.5 on each axis.
TEST_F(TfManagerTest, ChildrenOutsideTheWidenedViewAreHiddenAndComeBack) {
    auto* cam = GameObject::Create("GameCamera")->AddComponent<Engine::Camera>();
    cam->SetOrthographicSize(5.0f);
    GameObject* group = GameObject::Create("Trees");
    struct Case {
        float x, y;
        bool shownAtOrigin, shownAtTwenty;
    };
    // Half the widened view is 2.8125 + 1.25 = 4.0625 across and 5 + 1.25 = 6.25 up, so 4.0 and
    // 6.2 fall just inside while 4.1 and 6.3 fall just outside.
    const Case cases[] = {{0, 0, true, false},    {4.0f, 0, true, false},  {4.1f, 0, false, false},
                          {0, 6.2f, true, false}, {0, 6.3f, false, false}, {20, 0, false, true}};
    std::vector<GameObject*> kids;
    for (const Case& c : cases) {
        kids.push_back(GameObject::Create("Tree", group->transform()));
        kids.back()->transform()->SetPosition({c.x, c.y, 0});
    }
    group->AddComponent<Brenlow::Game::TfManager>();
    StateManager::OnCallBackICameraState(cam, 0.5f);
    for (size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i]->activeSelf(), cases[i].shownAtOrigin) << i;
    // The view now spans about 15.94 to 24.06 in x, which holds the last child alone.
    cam->transform()->SetPosition({20, 0, 0});
    StateManager::OnCallBackICameraState(cam, 0.5f);
    for (size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i]->activeSelf(), cases[i].shownAtTwenty) << i;
}

}  // namespace
