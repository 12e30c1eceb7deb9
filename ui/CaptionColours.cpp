// SPDX-License-Identifier: GPL-3.0-or-later
// The demo captions' colours: the named text colours, and a purple of the demos' own.
#include "ui/CaptionColours.h"

#include "ui/TextColours.h"

namespace kobble {

Rgb CaptionRgb(Colour colour) {
    switch (colour) {
        case Colour::Orange: return TextColour::Orange;
        case Colour::Blue: return TextColour::PureBlue;
        case Colour::Purple: return Rgb{192, 0, 192};  // the demos' own, lighter than the text purple
        case Colour::Green: break;
    }
    return TextColour::Green;
}

}  // namespace kobble
