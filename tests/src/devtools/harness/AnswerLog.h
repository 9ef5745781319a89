#pragma once

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/EventRegister.h"
#include "events/MMEventListener.h"

// Every request and answer of the animation protocol while it lives, with the game time it was published.
//
//   AnswerLog log;
//   ... Seconds(3);
//   EXPECT_EQ(log.Answers(UIAnimType::Forest).size(), 2u);
struct AnswerLog : MMEventListener<AnimStartEvent>, MMEventListener<AnimEndEvent> {
    struct Entry {
        UIAnimType kind;
        std::shared_ptr<AnimEventContext> context;
        double at;
    };
    std::vector<Entry> requests;
    std::vector<Entry> answers;

    AnswerLog() {
        EventRegister::MMEventStartListening<AnimStartEvent>(this);
        EventRegister::MMEventStartListening<AnimEndEvent>(this);
    }
    void OnMMEvent(const AnimStartEvent& e) override {
        requests.push_back({e.animType, e.context, Engine::Time::time()});
    }
    void OnMMEvent(const AnimEndEvent& e) override {
        answers.push_back({e.animType, e.context, Engine::Time::time()});
    }

    // The answers of a kind whose context is of class T, in order.
    template <class T>
    std::vector<const T*> Answers() const {
        std::vector<const T*> out;
        for (const Entry& e : answers)
            if (e.kind == T::Kind)
                if (auto* c = dynamic_cast<const T*>(e.context.get())) out.push_back(c);
        return out;
    }
};
