#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/math/Color.h"

// The HUD's sliding tips ("Orders:" 2.5K), shown one at a time in the order they were added. Until the HUD
// takes them they wait in the queue.
//
//   MenuTipManager::AddTip(LangTextManager::GetText("stats_label_orders") + ":", gold.ToString(),
//                          Engine::Color::White());
struct MenuTipManager {
    struct Tip {
        std::string desc;
        std::string amount;
        Engine::Color color;
    };

    static void AddTip(const std::string& desc, const std::string& amount, const Engine::Color& color);
    // The tips still waiting, oldest first.
    static const std::deque<Tip>& Tips();
    // The HUD takes the next tip to show; none when the queue is empty.
    static std::optional<Tip> TakeTip();
    static void Clear();
};
