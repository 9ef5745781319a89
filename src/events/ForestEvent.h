#pragma once

#include <string>

namespace Brenlow::UI {
class Tree;
class Worker;
}  // namespace Brenlow::UI

// Defined with its trigger; nothing publishes or listens to it. The tree and worker are saved records,
// referred to, not owned.
struct ForestEvent {
    std::string areaID;
    Brenlow::UI::Tree* tree = nullptr;
    Brenlow::UI::Worker* worker = nullptr;
    bool hasWorker = false;

    static ForestEvent e;
    static void Trigger(const std::string& areaID, Brenlow::UI::Tree* tree, Brenlow::UI::Worker* worker,
                        bool hasWorker);
};
