#pragma once

#include <string>

#include "scene/BaseRes.h"

namespace Brenlow::Game {

// The map node that holds a forest's trees and names them.
class TreeGroup : public BaseRes {
public:
    std::string GetResName() const override { return "TreeGroup"; }

    const std::string& group_id() const { return m_group_id; }
    void group_id(const std::string& value) { m_group_id = value; }

    // Names the trees as the map carries them: the i-th child (from 1) is "{group}_{i}", with the group's
    // storage keys and the group as its tree group. Nothing without a group id.
    void CreateTreeId();

    template <class V>
    void Fields(V& v) {
        BaseRes::Fields(v);
        v("m_group_id", m_group_id);
    }

private:
    std::string m_group_id;
};

}  // namespace Brenlow::Game
