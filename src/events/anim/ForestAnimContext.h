#pragma once

#include "core/BigNum.h"
#include "core/RecordRef.h"
#include "events/anim/AnimEventContext.h"

// The saved records a request refers to (save/); it holds them through RecordRef.
namespace Brenlow::UI {
struct Tree;
struct Worker;
}  // namespace Brenlow::UI

enum class ForestAnimType {
    CuttingTree = 0,
    CuttingDownTree = 1,
    WaitCutting = 2,
    StartPlanting = 3,
    StartGrowing = 4,
    EndGrowing = 5,
    AddHarvest = 6,
    AddPlanter = 7,
};

// A step of a lumberjack or planter at a tree. The answer needs `type`, `areaID` (the forest) and `tree`.
class ForestAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = UIAnimType::Forest;

    ForestAnimType type = ForestAnimType::CuttingTree;
    Brenlow::UI::RecordRef<Brenlow::UI::Worker> worker;
    Brenlow::UI::RecordRef<Brenlow::UI::Tree> tree;
    BigNum coin;  // gold to show for the step
};
