/*
 * Keys each tree under a forest node by its place among the children, so reordering the children
 * changes which key a tree gets.
 */
#include "scene/TreeGroup.h"

#include "core/StringFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scene/Tree.h"

namespace Brenlow::Game {

void TreeGroup::CreateTreeId() {
    if (m_group_id.empty()) return;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* tree = transform()->GetChild(i)->gameObject()->GetComponent<Tree>();
        // A child without a tree still uses up its number.
        if (!tree) continue;
        tree->key(StringFormat::Format("{0}_{1}", m_group_id, i + 1));
        tree->saveAreakey(m_saveArea_key);
        tree->treeGroupId(m_group_id);
    }
}

}  // namespace Brenlow::Game
