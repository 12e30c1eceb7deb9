// SPDX-License-Identifier: GPL-3.0-or-later
// The board's point-to-cell mapping and the polygon test of the main menu's click regions.
#include "ui/Layout.h"

#include <cstddef>

namespace kobble {
namespace {

constexpr int kLastGridIndex = 11;  // the grid is the play area 1..10 and its border 0 and 11

int GridIndexAt(int v) {
    const int index = (v + CellSize) / CellPitch;
    return (index < 0 || index > kLastGridIndex) ? 0 : index;
}

// Which side of the edge a->b the point lies on: > 0 left, < 0 right, 0 on the line.
long long Side(Point a, Point b, Point p) {
    return static_cast<long long>(b.x - a.x) * (p.y - a.y) - static_cast<long long>(p.x - a.x) * (b.y - a.y);
}

}  // namespace

Cell CellAt(Point p) { return {GridIndexAt(p.x), GridIndexAt(p.y)}; }

bool PolygonRegion::Contains(Point p) const {
    // Winding number over the closed polygon (the first corner repeated at the end).
    int winding = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % corners.size()];
        if (a.y <= p.y) {
            if (b.y > p.y && Side(a, b, p) > 0) ++winding;
        } else if (b.y <= p.y && Side(a, b, p) < 0) {
            --winding;
        }
    }
    return winding != 0;
}

}  // namespace kobble
