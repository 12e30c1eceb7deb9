// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel colours of the demo captions.
#pragma once

#include "base/Geometry.h"
#include "rules/Colour.h"

namespace kobble {

Rgb CaptionRgb(Colour colour);

}  // namespace kobble
