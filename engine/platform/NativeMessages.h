#pragma once

#include <string>

namespace Engine {

// A component that takes messages of the native layer. The engine calls Receive with the operation named in
// the message; it answers true when it has such an operation.
class NativeMessageReceiver {
public:
    virtual ~NativeMessageReceiver() = default;
    virtual bool ReceiveNativeMessage(const std::string& operation, const std::string& text) = 0;
};

// Messages from the native layer to a scene object, by the object's name and an operation name. Send may be
// called from any thread; the messages are queued and delivered on the main thread at the start of a later
// frame, in the order sent, to every active and enabled receiver component of the first active object of
// that name. A message for an object that does not exist, or that none of its components takes, is
// dropped with a warning. Messages sent while a delivery runs wait for the next frame.
class NativeMessages {
public:
    static void Send(const std::string& objectName, const std::string& operation, const std::string& text);
    // Installs the delivery into the current runtime (main thread; once per runtime, later calls do nothing).
    // Receiver components call it when they are created. Pending messages die with their runtime.
    static void Attach();
    // Delivers the queued messages now (main thread); the runtime's frame does this by itself once attached.
    static void Deliver();
    static size_t PendingCount();
    static void Clear();
};

}  // namespace Engine
