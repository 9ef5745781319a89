#pragma once

enum class RedDotType {
    Task = 0,
    Extension = 1,
    Bubble = 2,
    Order = 3,
};

// A HUD hint appeared or went away.
struct RedDotEvent {
    RedDotType type = RedDotType::Task;
    bool show = false;

    static RedDotEvent e;
    static void Trigger(RedDotType type, bool show);
};
