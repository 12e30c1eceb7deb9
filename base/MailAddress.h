// SPDX-License-Identifier: GPL-3.0-or-later
// The one check every mail address passes, typed, received in a game file or read from kobble.conf.
#pragma once

#include <string_view>

namespace kobble {

// True for exactly one plain local@domain: the local part a dot-atom of letters, digits and
// !#$%&'*+/=?^_`{|}~- (not starting with '-', so it can never read as a command option), the domain
// at least two dot-separated labels of letters, digits and inner hyphens. Nothing else: no display
// name, group, list, query, scheme, quote, space, control byte or byte above 0x7E, so an address can
// never add a recipient, a header or a mail program's parameter.
bool IsValidEmailAddress(std::string_view address);

}  // namespace kobble
