// SPDX-License-Identifier: GPL-3.0-or-later
// Labelling of same-coloured groups with an explicit stack.
#include "computer/Groups.h"

namespace kobble {

// Flood-fills from each piece not yet labelled, so ids count up from 0 in the order the
// column-by-column scan first meets each group.
GroupMap LabelGroups(const Board& board) {
    GroupMap map;
    for (auto& column : map.id) column.fill(GroupMap::kNoGroup);
    std::array<std::pair<int, int>, kPlaySize * kPlaySize> stack;
    std::int8_t next = 0;
    for (int c = 1; c <= kPlaySize; ++c) {
        for (int r = 1; r <= kPlaySize; ++r) {
            const Piece v = board[c][r];
            if (v.IsEmpty() || map.id[c][r] != GroupMap::kNoGroup) continue;
            int top = 0;
            int size = 0;
            map.id[c][r] = next;
            stack[top++] = {c, r};
            while (top > 0) {
                const auto [x, y] = stack[--top];
                ++size;
                const std::pair<int, int> around[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& [nx, ny] : around) {
                    // At the edge a neighbour has index 0 or kPlaySize + 1, so both arrays need a
                    // margin.
                    if (board[nx][ny] != v || map.id[nx][ny] != GroupMap::kNoGroup) continue;
                    // Labelled before it is pushed, a cell enters the stack only once, which keeps
                    // the fixed array big enough.
                    map.id[nx][ny] = next;
                    stack[top++] = {nx, ny};
                }
            }
            // A lone piece stores 1, so its GroupCount is 0.
            map.size[next++] = size;
        }
    }
    return map;
}

}  // namespace kobble
