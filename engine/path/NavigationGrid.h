#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/path/NavGrid.h"

namespace Engine {

// The walkable grid of a map, carried by the map's template: while enabled it is the grid the path
// service searches. Either `rows` (the top row first, '#' blocked, see NavGrid::FromRows) or a grid of
// `width` x `height` walkable cells; then every `blocked` entry [x0, y0, x1, y1] blocks those cells
// (both ends included).
//
//   {"type": "NavigationGrid", "fields": {"width": 24, "height": 40, "cellSize": 0.5,
//    "origin": [-6, -10], "blocked": [[4, 4, 9, 7]]}}
class NavigationGrid : public Component {
public:
    int width = 0;
    int height = 0;
    float cellSize = 1.0f;
    Vector2 origin;
    std::vector<std::string> rows;
    std::vector<std::vector<int>> blocked;

    template <class V>
    void Fields(V& v) {
        v("width", width);
        v("height", height);
        v("cellSize", cellSize);
        v("origin", origin);
        v("rows", rows);
        v("blocked", blocked);
    }

    // The grid these settings describe.
    NavGrid Build() const;

    void OnEnable() override;
};

}  // namespace Engine
