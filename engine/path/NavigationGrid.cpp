/*
 * Builds a NavGrid from the component's fields and hands it to the path service on enable; editing
 * the fields afterwards does not alter the grid already handed over.
 */
#include "engine/path/NavigationGrid.h"

#include "engine/io/Log.h"
#include "engine/path/PathService.h"

namespace Engine {

NavGrid NavigationGrid::Build() const {
    // Non-empty rows win over width and height.
    NavGrid grid =
        rows.empty() ? NavGrid(width, height, cellSize, origin) : NavGrid::FromRows(rows, cellSize, origin);
    for (const auto& r : blocked) {
        if (r.size() != 4) {
            Log::Error("NavigationGrid '" + (gameObject() ? gameObject()->name() : std::string()) +
                       "': a blocked entry needs [x0, y0, x1, y1]");
            // A malformed entry is skipped; the others still apply.
            continue;
        }
        grid.SetRect(r[0], r[1], r[2], r[3], false);
    }
    return grid;
}

void NavigationGrid::OnEnable() {
    PathService::Get().SetGrid(Build());
}

}  // namespace Engine
