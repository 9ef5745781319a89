#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UITestSupport.h"
#include "game/BuildConfig.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"
#include "lang/ResText.h"
#include "support/EngineTest.h"

namespace TestSupport {

// A window test in English with no language table built yet and no language listener; the language and
// the tables are set back afterwards.
class LangWindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GlobalManager::Destory();
        LangTextManager::ClearTables();
        BuildConfig::_curLanguage = 10;
    }
    void TearDown() override {
        GlobalManager::Destory();
        BuildConfig::_curLanguage = before;
        LangTextManager::ClearTables();
        EngineTest::TearDown();
    }

    // A label of the key's text under `parent`, in a rectangle of screen pixels (lower-left corner and
    // size), kept in the current language by a ResText as a template sets it.
    static Engine::UI::Text* Label(Engine::Transform* parent, const std::string& key, Engine::Rect r,
                                   int size, Engine::Color color, Engine::TextAnchor align) {
        Engine::UI::RectTransform* rt =
            UITest::MakeRect(key, parent, {0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
        rt->gameObject()->SetActive(false);
        auto* text = rt->gameObject()->AddComponent<Engine::UI::Text>();
        text->SetFontSize(size);
        text->SetColor(color);
        text->SetAlignment(align);
        rt->gameObject()->AddComponent<ResText>()->ResName = key;
        rt->gameObject()->SetActive(true);
        return text;
    }

private:
    int before = BuildConfig::_curLanguage;
};

}  // namespace TestSupport
