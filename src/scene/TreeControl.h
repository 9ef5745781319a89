#pragma once

#include <memory>
#include <string>

#include "events/anim/ForestAnimContext.h"
#include "scene/BaseControl.h"

namespace Brenlow::UI {
struct Tree;
}

namespace Brenlow::Game {

class Tree;
enum class TreeState;

// The forest's control: answers the simulation's forest requests by walking lumberjacks and planters to
// their trees and playing the felling, clearing, planting, watering and growing clips, and publishes the
// end of each step the simulation waits for once the look of the finished step is set. At scene start it
// brings back the huts' workers, then the trees in their saved states.
//
// A request whose tree is not on the map, or whose worker cannot be made, is logged and still answered
// (after the step's first wait), so its forest keeps working.
class TreeControl : public BaseControl {
public:
    using BaseControl::BaseControl;

    void OnMMEvent(const AnimStartEvent& e) override;
    void InitData() override;

    // Plays one forest request.
    void OnTreeStateChange(const std::shared_ptr<ForestAnimContext>& context);
    void InitWorkerState();
    void InitTreeState();

    // The chop's look: light while at least half the hit points are left (or without hit points), heavy
    // below; an axe's marks below tool level 3, a chainsaw's from it.
    static TreeState DamageState(int hp, int maxHp, int toolLevel);

private:
    struct Request;

    // The lumberjack or planter named by the request, made at its hut when the map has none yet.
    Worker* ResolveWorker(const ForestAnimContext& context) const;
    // Gives a worker of a hut its badge and its manager's speed bonus.
    static void FitToHut(Worker* worker, int hutLevel, int managerSpeedAddition);
    void Chop(const std::shared_ptr<Request>& r);
    void Fell(const std::shared_ptr<Request>& r);
    void FellAfterArrival(const std::shared_ptr<Request>& r);
    void Plant(const std::shared_ptr<Request>& r);
    void PlantAfterArrival(const std::shared_ptr<Request>& r);
    // Whether the step's tree and worker are on the map; a step that is not playable is answered unplayed.
    bool CanPlay(const std::shared_ptr<Request>& r, const char* workerName);
    // A step that cannot be played: the look of its end, and its answer after the step's first wait.
    void AnswerUnplayed(const std::shared_ptr<Request>& r, const std::string& why);
    // The end of a step: a fresh record with the tree's forest, the tree and the kind.
    static void Answer(ForestAnimType type, Brenlow::UI::Tree* record);
};

}  // namespace Brenlow::Game
