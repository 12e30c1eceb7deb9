// SPDX-License-Identifier: GPL-3.0-or-later
// openWebPage: xdg-open started with an argument vector and watched for an early failure.
#include "platform/WebPage.h"

#include "platform/Process.h"

namespace kobble {

Result<void> openWebPage(const std::string& address, const std::vector<std::string>& opener) {
    if (address.empty() || address.front() == '-') return Fail("not a web address: '" + address + "'");
    if (opener.empty()) return Fail("no program to open web pages with");
    std::vector<std::string> argv = opener;
    argv.push_back(address);
    if (!StartDetached(argv, kOpenerWatchMs)) return Fail(opener.front() + " could not open the page");
    return {};
}

}  // namespace kobble
