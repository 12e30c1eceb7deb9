// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the canvas draws with: what the canvas asks for and the asset store opens.
#pragma once

namespace kobble {

// A CreateFontA-style request: height and width in logical pixels (0 = the face's default size),
// weight 100..900. Display fonts use the game's own face ("kobble.ttf"); the panel font is Liberation Serif.
struct FontSpec {
    int height = 0;
    int width = 0;
    int weight = 550;
    bool panelFace = false;
    bool operator==(const FontSpec&) const = default;
};

inline constexpr FontSpec DisplayFont72{72, 24, 550, false};
inline constexpr FontSpec DisplayFont48{48, 16, 550, false};
inline constexpr FontSpec DisplayFont36{36, 12, 550, false};
inline constexpr FontSpec DisplayFont30{30, 10, 550, false};
inline constexpr FontSpec PanelFont{0, 0, 500, true};

}  // namespace kobble
