/*
 * Carries messages from any thread to components on the main thread. Send only appends to a locked
 * queue; Attach creates a runtime service whose per-frame system calls Deliver, which empties the
 * queue and hands each message to its object's receivers.
 */
#include "engine/platform/NativeMessages.h"

#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
struct Message {
    std::string objectName;
    std::string operation;
    std::string text;
};

struct Queue {
    std::mutex mutex;
    std::vector<Message> pending;  // in the order sent
};
Queue& queue() {
    static Queue q;
    return q;
}

void DeliverOne(const Message& m) {
    // Looked up per message, so an object created while handling one message can receive the next
    // in the same batch.
    GameObject* go = GameObject::Find(m.objectName);
    if (!go) {
        Log::Warning("native message for missing object " + m.objectName + " dropped: " + m.text);
        return;
    }
    // Receivers may add or remove components while handling: walk a copy, checked against the live list.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components()) targets.emplace_back(c.get());
    bool taken = false;
    for (const auto& ref : targets) {
        Component* c = ref.Get();
        // An earlier receiver may have destroyed or disabled this one since the copy was made.
        if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        // The call stands left of the || so that later receivers still get the message after one
        // has taken it.
        if (auto* receiver = dynamic_cast<NativeMessageReceiver*>(c))
            taken = receiver->ReceiveNativeMessage(m.operation, m.text) || taken;
    }
    if (!taken)
        Log::Warning("native message " + m.operation + " not taken by " + m.objectName + ": " + m.text);
}

// Delivers at the start of every frame of the runtime it belongs to.
class NativeMessagePump final : public RuntimeService {
public:
    NativeMessagePump()
        : token_(Runtime::Current().AddSystem(FramePhase::EarlyUpdate, [] { NativeMessages::Deliver(); })) {}
    ~NativeMessagePump() override {
        // The service may be destroyed when the runtime is already gone, and then there is no
        // system to remove.
        if (Runtime::Exists()) Runtime::Current().RemoveSystem(token_);
        // Keeps leftover messages from reaching objects of the next runtime.
        NativeMessages::Clear();
    }

private:
    int token_;
};
}  // namespace

void NativeMessages::Send(const std::string& objectName, const std::string& operation,
                          const std::string& text) {
    std::lock_guard lock(queue().mutex);
    queue().pending.push_back({objectName, operation, text});
}

void NativeMessages::Attach() {
    if (Runtime::Exists()) Runtime::Current().Service<NativeMessagePump>();
}

void NativeMessages::Deliver() {
    // Runs every frame; an empty vector, unlike a deque, costs no allocation.
    std::vector<Message> batch;
    {
        std::lock_guard lock(queue().mutex);
        // The lock covers only the swap. Handlers can therefore call Send without deadlocking on
        // the mutex, and what they send lands in the emptied queue: if A and B are in the batch
        // and A's handler sends C, B still goes out now and C waits.
        batch.swap(queue().pending);
    }
    for (const auto& m : batch) DeliverOne(m);
}

size_t NativeMessages::PendingCount() {
    std::lock_guard lock(queue().mutex);
    return queue().pending.size();
}

void NativeMessages::Clear() {
    std::lock_guard lock(queue().mutex);
    queue().pending.clear();
}

}  // namespace Engine
