#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/IUpdateable.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

#include "ui/framework/MenuTipItem.h"

// The HUD's sliding tips ("Orders:" 2.5K), shown one at a time in the order they were added, each for
// 1.7 s. Tips posted while no HUD is up wait in the queue.
//
//   MenuTipManager::AddTip(LangTextManager::GetText("stats_label_orders") + ":", gold.ToString(),
//                          Engine::Color::White());
class MenuTipManager : public Engine::Component, public IUpdateable {
public:
    struct Tip {
        std::string desc;
        std::string amount;
        Engine::Color color;
    };
    static constexpr const char* GoldColor = "#FFD400";

    Engine::Ref<Engine::UI::RectTransform> m_Root;
    Engine::Ref<MenuTipItem> item;

    template <class V>
    void Fields(V& v) {
        v("m_Root", m_Root);
        v("item", item);
    }

    static void AddTip(const std::string& desc, const std::string& amount, const Engine::Color& color);
    // The colour as an HTML colour text ("#FFD400", "red"); one that does not parse is transparent black.
    static void AddTip(const std::string& desc, const std::string& amount, const std::string& color);
    // The tips still waiting, oldest first.
    static const std::deque<Tip>& Tips();
    // The HUD takes the next tip to show; none when the queue is empty.
    static std::optional<Tip> TakeTip();
    static void Clear();

    void Awake() override;
    void OnDestroy() override;
    void OnUpdate(float at, float pt) override;

    bool ItemShowing() const { return itemShowing; }

private:
    bool itemShowing = false;
};
