/*
 * Turns forest requests into worker and tree animations and answers the steps that the requester
 * waits for. A start event becomes a shared Request, which the chained callbacks (run, delay,
 * worker action, tree clip) carry along until Answer raises the end event. A step that lacks its
 * tree or worker is still answered, after a short delay and without animation. At load, InitData
 * puts the saved workers on the map, then gives each saved tree its look and resumes the steps
 * that were under way.
 */
#include "scene/TreeControl.h"

#include <string>

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/Transform.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "platform/NativeBridgeManager.h"
#include "save/ForestDetailInfo.h"
#include "save/HarvestDetailInfo.h"
#include "save/PlanterDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "save/Tree.h"
#include "save/Worker.h"
#include "scene/GamePresenter.h"
#include "scene/Tree.h"
#include "scene/Worker.h"

namespace Brenlow::Game {

using Brenlow::NativeBridge::NativeBridgeManager;
using Brenlow::UI::SaveInfoManager;
using Brenlow::UI::UITreeState;

// One request from its start to its last callback.
struct TreeControl::Request {
    // Callbacks capture the request by shared pointer, which keeps the record alive until the last
    // of them is gone. The tree and the worker are tested again in the callbacks, since either may
    // have left the map between two steps.
    std::shared_ptr<ForestAnimContext> record;
    Engine::Ref<Tree> tree;
    Engine::Ref<Worker> worker;
    // Chosen when the damage clip starts and kept, so the idle look that follows matches that clip
    // even if the saved hp changes in between.
    TreeState damage = TreeState::Cutting_01;

    Brenlow::UI::Tree* saved() const { return record->tree.get(); }
    // Without a worker the level is 0, which selects the looks for tools below level 3.
    int toolLevel() const { return worker ? worker->level() : 0; }
};

namespace {

constexpr float kChopWait = 0.5f;
constexpr float kChainsawFellWait = 0.05f;

// Decides whether a worker made for the request belongs to a harvest hut; the remaining kinds
// count as planter work.
bool IsLumberRequest(ForestAnimType type) {
    return type == ForestAnimType::CuttingTree || type == ForestAnimType::CuttingDownTree ||
           type == ForestAnimType::WaitCutting || type == ForestAnimType::AddHarvest;
}

Engine::Vector3 Above(const Tree* tree, float dy) {
    Engine::Vector3 p = tree->transform()->position();
    p.y += dy;
    return p;
}

}  // namespace

// Half health still counts as light damage. With 5 of 10 hp the ratio is 0.5, giving Cutting_01
// for tool level 2 and Cutting_03 for level 3; with 4 of 10 it is 0.4, giving Cutting_02 and
// Cutting_04. A maxHp below 1 counts as light and is tested first, so there is no division by
// zero.
TreeState TreeControl::DamageState(int hp, int maxHp, int toolLevel) {
    const bool light = maxHp < 1 || static_cast<float>(hp) / static_cast<float>(maxHp) >= 0.5f;
    if (toolLevel >= 3) return light ? TreeState::Cutting_03 : TreeState::Cutting_04;
    return light ? TreeState::Cutting_01 : TreeState::Cutting_02;
}

void TreeControl::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Forest) return;
    auto* typed = AnimContextAs<ForestAnimContext>(e.context, "forest request");
    if (!typed) return;
    // The cast shares ownership of the event's context, so the request can outlive the event.
    OnTreeStateChange(std::static_pointer_cast<ForestAnimContext>(e.context));
}

// Workers come before trees, because InitTreeState looks up each tree's worker in the presenter
// and resumes steps with it.
void TreeControl::InitData() {
    BaseControl::InitData();
    InitWorkerState();
    InitTreeState();
}

// Sends a fresh context instead of the request's own, filled with area, tree and kind only. The
// kind is passed in, as a restored request does not always have one set. Without a record nothing
// is sent.
void TreeControl::Answer(ForestAnimType type, Brenlow::UI::Tree* record) {
    if (!record) return;
    auto answer = std::make_shared<ForestAnimContext>();
    answer->areaID = record->areaID;
    answer->tree = record;
    answer->type = type;
    AnimEndEvent::Trigger(UIAnimType::Forest, answer);
}

// The addition is a percentage: 50 becomes a ratio of 0.5. The refresh comes last, once level and
// ratio are both in place.
void TreeControl::FitToHut(Worker* worker, int hutLevel, int managerSpeedAddition) {
    worker->SetLevelFlag(hutLevel);
    worker->SetSkinSpeedRatio(static_cast<float>(managerSpeedAddition) / 100.0f);
    worker->RefreshSpeed();
}

// Looks on the map first, so a worker already there is not made twice. Returns null when the
// request has no saved worker, there is no presenter or the worker could not be made.
Worker* TreeControl::ResolveWorker(const ForestAnimContext& context) const {
    const Brenlow::UI::Worker* saved = context.worker.get();
    GamePresenter* presenter = GetGamePresenter();
    if (!saved || !presenter) return nullptr;
    const std::string id = std::to_string(saved->ID);
    if (Worker* onMap = presenter->GetWorker(id)) return onMap;

    // A new hire (or a worker the restore could not place): made at its hut, fitted to it like the
    // restored ones, so it walks at its manager's pace from its first step.
    const bool lumber = IsLumberRequest(context.type);
    Worker* worker = AddWorker(*saved, lumber);
    if (!worker) return nullptr;
    const Brenlow::UI::BaseDetailInfo* hut = nullptr;
    if (auto* save = SaveInfoManager::I()) {
        if (lumber)
            hut = save->GetHarvestAreaInfo(saved->areaID);
        else
            hut = save->GetPlanterAreaInfo(saved->areaID);
    }
    // When the save or the hut is not found, the worker is fitted with level 0 and no speed
    // addition.
    FitToHut(worker, hut ? hut->level : 0, hut ? hut->managerSpeedAddition : 0);
    presenter->AddWorker(id, worker);
    return worker;
}

// Resolves the worker before anything else, so any request that names one can bring it onto the
// map.
void TreeControl::OnTreeStateChange(const std::shared_ptr<ForestAnimContext>& context) {
    auto r = std::make_shared<Request>();
    r->record = context;
    const ForestAnimType type = context->type;
    if (context->worker) r->worker = ResolveWorker(*context);
    // These two kinds only add a worker. They leave before the tree check because they need no
    // tree, and they get no answer.
    if (type == ForestAnimType::AddHarvest || type == ForestAnimType::AddPlanter) return;

    const Brenlow::UI::Tree* saved = r->saved();
    if (!saved) {
        Debuger::LogError("TreeControl: a forest request of kind " + std::to_string(static_cast<int>(type)) +
                          " names no tree; dropped");
        return;
    }
    GamePresenter* presenter = GetGamePresenter();
    // Null when the key leads to no Tree. Chop, Fell and Plant then answer through CanPlay, while
    // the other cases do nothing.
    r->tree = presenter ? dynamic_cast<Tree*>(presenter->GetMapObject(saved->key)) : nullptr;

    switch (type) {
        case ForestAnimType::CuttingTree:
            Chop(r);
            break;
        case ForestAnimType::CuttingDownTree:
            Fell(r);
            break;
        case ForestAnimType::StartPlanting:
            Plant(r);
            break;
        case ForestAnimType::WaitCutting:
            if (r->tree)
                r->tree->InitTreeState(DamageState(saved->hp, saved->maxHp, r->toolLevel()), true, true,
                                       false, {});
            break;
        case ForestAnimType::StartGrowing:
            if (!r->tree) break;
            // The action clip plays once and its end switches to the looping idle of the same
            // state. The callback holds only a reference to the tree and tests it, as the tree may
            // be gone by then.
            r->tree->SetTreeState(TreeState::Medium, false, false, [t = r->tree] {
                if (t) t->SetTreeState(TreeState::Medium, true, true, {});
            });
            if (r->worker) r->worker->SetWorkerDoType(WorkerDoType::Default, false, true, {});
            ShowGetGoldAnimation(Above(r->tree.Get(), 3.0f));
            break;
        case ForestAnimType::EndGrowing:
            if (!r->tree) break;
            r->tree->SetTreeState(TreeState::Mature, false, false, [t = r->tree] {
                if (t) t->SetTreeState(TreeState::Mature, true, true, {});
            });
            if (r->worker) r->worker->SetWorkerDoType(WorkerDoType::Watering, false, false, {});
            break;
        default:
            break;
    }
}

// Gate for the steps that must be answered. On false the answer is already on its way, so the
// caller has to return without answering again. If both tree and worker are absent, the tree is
// the one reported.
bool TreeControl::CanPlay(const std::shared_ptr<Request>& r, const char* workerName) {
    if (r->tree && r->worker) return true;
    AnswerUnplayed(
        r, r->tree ? "its " + std::string(workerName) + " is not on the map" : "the tree is not on the map");
    return false;
}

// Replaces a step that cannot be played: logs the reason, gives the tree, if there is one, the
// look the step would have left, and answers after a delay. It reads the saved tree and the
// record's type, so both must be set before the call.
void TreeControl::AnswerUnplayed(const std::shared_ptr<Request>& r, const std::string& why) {
    const Brenlow::UI::Tree* saved = r->saved();
    const ForestAnimType type = r->record->type;
    NativeBridgeManager::SendLogException(StringFormat::Format(
        "TreeControl: forest step {0} of tree {1} in {2}: {3}; answered without its animation",
        static_cast<int>(type), std::string(saved->key), std::string(saved->areaID), why));
    if (Tree* tree = r->tree.Get()) {
        if (type == ForestAnimType::CuttingTree)
            tree->SetTreeState(DamageState(saved->hp, saved->maxHp, r->toolLevel()), true, true, {});
        else if (type == ForestAnimType::CuttingDownTree)
            tree->SetTreeState(TreeState::Chopped, true, true, {});
        else if (type == ForestAnimType::StartPlanting)
            tree->SetTreeState(TreeState::Seedling, true, true, {});
    }
    // The delay keeps the answer from arriving inside the call that made the request.
    WaitCallback(kChopWait, [r] { Answer(r->record->type, r->saved()); });
}

// The lumberjack runs to the tree, a short wait passes, the damage clip plays, and its end sends
// the answer.
void TreeControl::Chop(const std::shared_ptr<Request>& r) {
    if (!CanPlay(r, "lumberjack")) return;
    r->worker->RunToPosition(r->tree->GetLumberPos(), WorkerDoType::Felling, [this, r] {
        Worker* worker = r->worker.Get();
        if (!worker) return;
        worker->FixOrientation(-1);
        const float scale = worker->GetTimeScale();
        // The wait shrinks as the worker's time scale grows: at scale 2 it is 0.5 / 2 = 0.25. A
        // scale of zero or less uses the plain 0.5, which avoids dividing by zero.
        WaitCallback(scale > 0.0f ? kChopWait / scale : kChopWait, [r] {
            Tree* tree = r->tree.Get();
            const Brenlow::UI::Tree* saved = r->saved();
            if (!tree || !saved) return;
            tree->FixTimeDownState(true, saved->hp, saved->maxHp);
            // Worked out after the wait, so it uses the hp saved at that moment.
            r->damage = DamageState(saved->hp, saved->maxHp, r->toolLevel());
            tree->SetTreeState(r->damage, false, false, [r] {
                // The idle look is set before the answer goes out, so whatever the answer sets off
                // finds the tree settled.
                if (Tree* t = r->tree.Get()) t->SetTreeState(r->damage, true, true, {});
                Answer(ForestAnimType::CuttingTree, r->saved());
            });
        });
        // Started right after the wait is scheduled, so the worker's action and the delay run side
        // by side.
        worker->SetWorkerDoType(WorkerDoType::Felling, false, worker->level() > 2, {});
    });
}

void TreeControl::Fell(const std::shared_ptr<Request>& r) {
    if (!CanPlay(r, "lumberjack")) return;
    r->worker->RunToPosition(r->tree->GetLumberPos(), WorkerDoType::Felling,
                             [this, r] { FellAfterArrival(r); });
}

// Second half of Fell, run on arrival. Here the wait depends on the tool level (0.5 below level 3,
// 0.05 from there on) and is not divided by the time scale as in Chop.
void TreeControl::FellAfterArrival(const std::shared_ptr<Request>& r) {
    Worker* worker = r->worker.Get();
    if (!worker) return;
    worker->FixOrientation(-1);
    WaitCallback(worker->level() < 3 ? kChopWait : kChainsawFellWait, [this, r] {
        Tree* tree = r->tree.Get();
        if (!tree) return;
        tree->FixTimeDownState(false, 0, 0);
        // The answer waits for the end of the falling clip and goes out even if the tree has since
        // left the map; only the gold effect needs the tree's position.
        tree->SetTreeState(TreeState::Chopped, false, false, [this, r] {
            Answer(ForestAnimType::CuttingDownTree, r->saved());
            if (Tree* t = r->tree.Get()) ShowGetGoldAnimation(Above(t, 4.0f));
        });
    });
    worker->SetWorkerDoType(WorkerDoType::Felling, false, false, {});
}

void TreeControl::Plant(const std::shared_ptr<Request>& r) {
    if (!CanPlay(r, "planter")) return;
    r->worker->RunToPosition(r->tree->GetPlanterPos(), WorkerDoType::Shovel,
                             [this, r] { PlantAfterArrival(r); });
}

// Second half of Plant, run on arrival. The end of the digging starts the clearing clip and the
// watering and sends the answer; the end of the watering brings up the seedling. The requester is
// therefore answered before the seedling shows.
void TreeControl::PlantAfterArrival(const std::shared_ptr<Request>& r) {
    Worker* worker = r->worker.Get();
    if (!worker) return;
    worker->FixOrientation(-1);
    worker->SetWorkerDoType(WorkerDoType::Shovel, false, false, [r] {
        Tree* tree = r->tree.Get();
        Worker* planter = r->worker.Get();
        // Calls InitTreeState directly because SetTreeState passes false for animClear, which
        // would hide the spot instead of playing the clearing clip.
        if (tree) tree->InitTreeState(TreeState::Clear, false, false, true, {});
        if (planter)
            planter->SetWorkerDoType(WorkerDoType::Watering, false, false, [r] {
                if (Worker* p = r->worker.Get()) p->SetWorkerDoType(WorkerDoType::Watering, false, true, {});
                // The seedling's action clip plays once, then its end hands over to the looping
                // idle.
                if (Tree* t = r->tree.Get())
                    t->SetTreeState(TreeState::Seedling, false, false, [r] {
                        if (Tree* seedling = r->tree.Get())
                            seedling->SetTreeState(TreeState::Seedling, true, true, {});
                    });
            });
        Answer(ForestAnimType::StartPlanting, r->saved());
    });
}

// Puts the saved workers of both hut kinds on the map.
void TreeControl::InitWorkerState() {
    auto* save = SaveInfoManager::I();
    GamePresenter* presenter = GetGamePresenter();
    if (!save || !presenter) return;
    // A generic lambda, so one body serves both save maps; the flag tells AddWorker which kind to
    // make. A null map is skipped.
    const auto restore = [&](auto* huts, bool lumber) {
        if (!huts) return;
        for (auto& [areaID, hut] : *huts) {
            for (const Brenlow::UI::Worker& saved : hut.workers) {
                const std::string id = std::to_string(saved.ID);
                // A worker already registered is left alone, so a second run makes no duplicates.
                if (presenter->GetWorker(id)) continue;
                Worker* worker = AddWorker(saved, lumber);
                if (!worker) continue;
                // Registered under the saved ID as text, the same key that ResolveWorker and
                // InitTreeState look up.
                presenter->AddWorker(id, worker);
                FitToHut(worker, hut.level, hut.managerSpeedAddition);
            }
        }
    };
    restore(save->HarvestInfo_Save(), true);
    restore(save->PlanterInfo_Save(), false);
}

// Gives each saved tree the look of its saved state and wraps it in a Request, so that steps cut
// short by the last exit can go through the same code as live ones.
void TreeControl::InitTreeState() {
    auto* save = SaveInfoManager::I();
    GamePresenter* presenter = GetGamePresenter();
    if (!save || !presenter || !save->ForestInfo_Save()) return;
    for (auto& [areaID, forest] : *save->ForestInfo_Save()) {
        for (Brenlow::UI::Tree& saved : forest.trees) {
            auto* tree = dynamic_cast<Tree*>(presenter->GetMapObject(saved.key));
            if (!tree) continue;  // a spot of another layout
            tree->treeType(Tree::GetTreeType(saved.type));
            auto r = std::make_shared<Request>();
            r->record = std::make_shared<ForestAnimContext>();
            r->record->areaID = saved.areaID;
            // Refers to the entry in the save itself, so later callbacks read its current hp and
            // not a copy taken at load.
            r->record->tree = &saved;
            r->tree = tree;
            r->worker = presenter->GetWorker(std::to_string(saved.workerID));
            const int tool = r->toolLevel();
            switch (saved.state) {
                case UITreeState::CouldCut:
                    tree->InitTreeState(TreeState::Mature, true, true, false, {});
                    break;
                case UITreeState::Cutting: {
                    // The kind is set before any call that may reach AnswerUnplayed, which picks
                    // the tree's look and the answer from it. The cases below that call Fell and
                    // Plant do the same.
                    r->record->type = ForestAnimType::CuttingTree;
                    // A tree not yet hit stays whole: 10 of 10 hp shows Mature, where DamageState
                    // would already give Cutting_01.
                    r->damage = saved.hp == saved.maxHp ? TreeState::Mature
                                                        : DamageState(saved.hp, saved.maxHp, tool);
                    tree->InitTreeState(r->damage, true, true, false, {});
                    if (!r->worker) {
                        AnswerUnplayed(r, "its lumberjack is not on the map");
                        break;
                    }
                    Worker* worker = r->worker.Get();
                    const Engine::Vector3 stand = tree->GetLumberPos();
                    Engine::Transform* parent = worker->transform()->parent();
                    // The stand point is in world space, so it is converted to the parent's space;
                    // without a parent the two are the same. The worker is placed there directly,
                    // with no run to the tree.
                    worker->transform()->SetLocalPosition(parent ? parent->InverseTransformPoint(stand)
                                                                 : stand);
                    worker->FixOrientation(-1);
                    // The resumed chop plays only the worker's action; at its end the tree keeps
                    // the look chosen above and the step is answered.
                    worker->SetWorkerDoType(WorkerDoType::Felling, false, false, [r] {
                        if (Tree* t = r->tree.Get()) t->InitTreeState(r->damage, true, true, false, {});
                        Answer(ForestAnimType::CuttingTree, r->saved());
                    });
                    break;
                }
                case UITreeState::CuttingDown:
                    r->record->type = ForestAnimType::CuttingDownTree;
                    // Shows the heavy damage look that fits the tool while the lumberjack is still
                    // on the way; Fell then plays the whole step and answers it.
                    tree->InitTreeState(tool < 3 ? TreeState::Cutting_02 : TreeState::Cutting_04, true, true,
                                        false, {});
                    Fell(r);
                    break;
                case UITreeState::Space:
                    tree->InitTreeState(TreeState::Chopped, true, true, false, {});
                    break;
                case UITreeState::Planting:
                    // Hides the spot until the watering is done, since animClear is false. Without
                    // a planter the seedling is shown at once, which also makes the skeleton
                    // visible again. Neither path sends an answer.
                    tree->InitTreeState(TreeState::Clear, false, false, false, {});
                    if (!r->worker) {
                        tree->InitTreeState(TreeState::Seedling, true, true, false, {});
                        break;
                    }
                    r->worker->RunToPosition(tree->GetPlanterPos(), WorkerDoType::Watering, [r] {
                        Worker* planter = r->worker.Get();
                        if (!planter) return;
                        planter->FixOrientation(-1);
                        planter->SetWorkerDoType(WorkerDoType::Watering, false, false, [r] {
                            if (Worker* p = r->worker.Get())
                                p->SetWorkerDoType(WorkerDoType::Watering, false, true, {});
                            if (Tree* t = r->tree.Get()) t->SetTreeState(TreeState::Seedling, true, true, {});
                        });
                    });
                    break;
                case UITreeState::Growing:
                    tree->InitTreeState(TreeState::Medium, true, true, false, {});
                    if (r->worker) r->worker->SetWorkerDoType(WorkerDoType::Default, false, true, {});
                    break;
                case UITreeState::WaitForPlant:
                    // The planting had not begun, so the whole step runs from the start, digging
                    // included, and is answered like a live request.
                    r->record->type = ForestAnimType::StartPlanting;
                    tree->InitTreeState(TreeState::Chopped, true, true, false, {});
                    Plant(r);
                    break;
                case UITreeState::WaitForCutDown:
                    tree->InitTreeState(TreeState::Cutting_02, true, true, false, {});
                    break;
            }
        }
    }
}

}  // namespace Brenlow::Game
