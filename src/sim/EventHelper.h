#pragma once

namespace Brenlow::UI {

// Random and bubble events. So far only what the progression and the production schedule call; the
// event rules complete it.
struct EventHelper {
    // The tutorial's bubble event, made once when the first peeled logs are stored.
    static void CreateTulBubbleEvent() {}
};

}  // namespace Brenlow::UI
