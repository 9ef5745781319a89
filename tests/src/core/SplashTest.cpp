#include <gtest/gtest.h>

#include <typeindex>

#include "core/Splash.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

class SplashTest : public TestSupport::EngineTest {};

// The splash scene's template names the component; made and run, it leaves its object as it was.
TEST_F(SplashTest, TemplatesNameItAndItDoesNothing) {
    const Engine::ComponentType* type = Engine::ComponentRegistry::Find("Splash");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->type, std::type_index(typeid(Splash)));
    EXPECT_EQ(type->ticks, 0u);  // no per-frame work

    TestSupport::LogCapture log;
    Engine::GameObject* splash = Engine::GameObject::Create("Splash");
    splash->AddComponent<Splash>();
    Step(3);
    EXPECT_TRUE(splash->activeSelf());
    EXPECT_EQ(splash->childCount(), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

}  // namespace
