#pragma once

namespace Brenlow::Game {

// The goods a porter actor shows.
enum class LoadType { Empty = 0, Log = 1, Wood = 2, Plank = 3, Strip = 4 };

// A porter actor of a porter area (porter on foot, log truck, forklift): its 0-based place among the
// porters of its area, in creation order, given once when it is created.
class IPorterAble {
public:
    virtual ~IPorterAble() = default;
    virtual void SetAreaPorterIndex(int index) = 0;
    virtual int GetAreaPorterIndex() const = 0;
};

}  // namespace Brenlow::Game
