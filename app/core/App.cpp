// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of the game's state for one run.
#include "app/core/App.h"

#include <utility>

namespace kobble {

App::App(Platform& platformRef, AppConfig appConfig, const Shell& shellRef)
    : platform(platformRef), config(std::move(appConfig)), shell(shellRef), random(config.seed) {}

}  // namespace kobble
