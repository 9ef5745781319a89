#pragma once

namespace Brenlow::UI {

// One miner of a cave.
struct MinerDetailInfo {
    int id = 0;  // miner configuration id
    int caveID = 0;
    int level = 0;
    int digAtk = 0;  // dig strength
    bool unlock = false;

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("caveID", caveID);
        v("level", level);
        v("digAtk", digAtk);
        v("unlock", unlock);
    }
};

}  // namespace Brenlow::UI
