#pragma once

// Kinds of animation request and answer between the simulation and the scene.
enum class UIAnimType {
    Forest = 0,
    Porter = 1,
    Peeling = 2,
    Cutting = 3,
    Storage = 4,
    Reception = 5,
    SpeedUp = 6,
    SpecialEvent = 7,
    Manager = 8,
    Mineral = 9,
    Train = 10,
};
