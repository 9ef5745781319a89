#pragma once

#include <string>

#include "events/AnimEndEvent.h"
#include "events/MMEventListener.h"

namespace Brenlow::UI {

class ProductionScheduler;

// Hears every animation answer of the scene and calls the rule of the production scheduler that finishes
// that step, by the request's kind and step. An answer whose context is not its kind's record class, or
// names a record that is gone (reloaded, paid, dropped), is dropped with an error log. The scheduler keeps
// one and subscribes it while it is enabled; each handler is traced through the scheduler's workTrace.
class SceneAnswerRouter : public MMEventListener<AnimEndEvent> {
public:
    explicit SceneAnswerRouter(ProductionScheduler& scheduler) : scheduler_(scheduler) {}
    SceneAnswerRouter(const SceneAnswerRouter&) = delete;
    SceneAnswerRouter& operator=(const SceneAnswerRouter&) = delete;

    void OnMMEvent(const AnimEndEvent& e) override;

private:
    // Traces the words joined by spaces; nothing is built while no trace is set.
    template <class First, class... Rest>
    void Trace(const First& first, const Rest&... rest) const;
    static std::string TraceWord(int id) { return std::to_string(id); }
    static const std::string& TraceWord(const std::string& word) { return word; }
    static const char* TraceWord(const char* word) { return word; }

    void OnForest(const AnimEndEvent& e);
    void OnPorter(const AnimEndEvent& e);
    void OnPeeling(const AnimEndEvent& e);
    void OnCutting(const AnimEndEvent& e);
    void OnReception(const AnimEndEvent& e);
    void OnSpecialEvent(const AnimEndEvent& e);
    void OnMineral(const AnimEndEvent& e);
    void OnTrain(const AnimEndEvent& e);

    ProductionScheduler& scheduler_;
};

}  // namespace Brenlow::UI
