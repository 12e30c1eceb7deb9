// openWebPage: xdg-open started with an argument vector and watched for an early failure.
#include "platform/WebPage.h"

#include "platform/Process.h"

namespace kobble {

int openWebPage(const std::string& address, const std::vector<std::string>& opener) {
    if (address.empty() || address.front() == '-' || opener.empty()) return 0;
    std::vector<std::string> argv = opener;
    argv.push_back(address);
    return StartDetached(argv, kOpenerWatchMs) ? 1 : 0;
}

}  // namespace kobble
