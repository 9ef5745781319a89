#include "lang/LangComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "lang/LangTextFit.h"
#include "lang/ResText.h"

void RegisterLangComponentTypes() {
    Engine::ComponentRegistry::Register<ResText>("ResText");
    Engine::ComponentRegistry::Register<LangTextFit>("LangTextFit");
}
