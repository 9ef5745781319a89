#pragma once

#include <map>
#include <string>

#include "events/AnimEndEvent.h"
#include "events/MMEventListener.h"
#include "events/MMEventManager.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "events/anim/PorterAnimContext.h"

namespace TestSupport {

// The scene's answers to the production floor's requests, counted while it lives: the carriers'
// put-downs by porter area and the machines' finished work steps by machine. It stays subscribed across
// a restart of the program (the event bus is the process's).
class AnswerTally : public MMEventListener<AnimEndEvent> {
public:
    AnswerTally() { MMEventManager::AddListener<AnimEndEvent>(this); }
    ~AnswerTally() override { MMEventManager::RemoveListener<AnimEndEvent>(this); }
    AnswerTally(const AnswerTally&) = delete;
    AnswerTally& operator=(const AnswerTally&) = delete;

    void OnMMEvent(const AnimEndEvent& e) override {
        AnimEventContext* c = e.context.get();
        if (auto* p = dynamic_cast<PorterAnimContext*>(c); p && p->type == PorterAnimType::PutDown)
            ++putDowns[p->areaID];
        if (auto* m = dynamic_cast<CuttingAnimContext*>(c); m && m->type == FactoryAnimType::Producing)
            ++worked[m->areaID];
        if (auto* m = dynamic_cast<PeelingAnimContext*>(c); m && m->type == FactoryAnimType::Producing)
            ++worked[m->areaID];
    }
    int PutDownsInAll() const {
        int n = 0;
        for (const auto& [area, count] : putDowns) n += count;
        return n;
    }

    std::map<std::string, int> putDowns, worked;
};

}  // namespace TestSupport
