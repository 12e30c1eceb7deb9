// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel colours of the demo captions.
#pragma once

#include "computer/Demo.h"
#include "base/Geometry.h"

namespace kobble {

Rgb CaptionRgb(CaptionColour colour);

}  // namespace kobble
