// SPDX-License-Identifier: GPL-3.0-or-later
// The demo captions' colours: the named text colours, and a purple of the demos' own.
#include "ui/CaptionColours.h"

#include "ui/TextColours.h"

namespace kobble {

Rgb CaptionRgb(CaptionColour colour) {
    switch (colour) {
        case CaptionColour::Orange: return TextColour::Orange;
        case CaptionColour::Blue: return TextColour::PureBlue;
        case CaptionColour::Purple: return Rgb{192, 0, 192};  // the demos' own, lighter than the text purple
        case CaptionColour::Green: break;
    }
    return TextColour::Green;
}

}  // namespace kobble
