#include "lang/LangComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "lang/LangTextFit.h"
#include "lang/ResText.h"
#include "lang/RtlRow.h"

void RegisterLangComponentTypes() {
    Engine::ComponentRegistry::Register<ResText>("ResText");
    Engine::ComponentRegistry::Register<LangTextFit>("LangTextFit");
    Engine::ComponentRegistry::Register<RtlRow>("RtlRow");
}

namespace {
// Also as a module of the registry, so every program and test that loads a template knows the labels.
const Engine::ComponentRegistry::Module kTypes("game.lang", &RegisterLangComponentTypes);
}  // namespace
