// SPDX-License-Identifier: GPL-3.0-or-later
// The named text colours of the game's screens.
#pragma once

#include "base/Geometry.h"

namespace kobble::TextColour {

// A namespace of their own: Orange, Purple and Green are also piece colours.
inline constexpr Rgb Orange{255, 128, 0};
inline constexpr Rgb DeepOrange{255, 104, 0};
inline constexpr Rgb TextBlue{50, 50, 255};
inline constexpr Rgb LightBlue{128, 128, 255};
inline constexpr Rgb SkyBlue{50, 128, 255};
inline constexpr Rgb PureBlue{0, 0, 255};
inline constexpr Rgb Magenta{255, 0, 255};
inline constexpr Rgb Purple{128, 0, 128};
inline constexpr Rgb Green{0, 255, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Grey{128, 128, 128};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Cyan{0, 255, 255};
inline constexpr Rgb Black{0, 0, 0};

}  // namespace kobble::TextColour
