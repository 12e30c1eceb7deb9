// SPDX-License-Identifier: GPL-3.0-or-later
// The typed ids of the catalogue's pictures (icons and bitmaps) and cursors.
#pragma once

namespace kobble {

// A picture of the catalogue (the generated Pictures names). The number names its file.
struct PictureId {
    int number;
    constexpr explicit PictureId(int n) : number(n) {}
    friend constexpr bool operator==(PictureId, PictureId) = default;
    friend constexpr auto operator<=>(PictureId, PictureId) = default;
};

// A cursor of the catalogue (the generated Cursors names). The number names its file.
struct CursorId {
    int number;
    constexpr explicit CursorId(int n) : number(n) {}
    friend constexpr bool operator==(CursorId, CursorId) = default;
    friend constexpr auto operator<=>(CursorId, CursorId) = default;
};

// The system's standard arrow, which has no picture of its own.
inline constexpr CursorId kStandardArrow{0};

}  // namespace kobble
