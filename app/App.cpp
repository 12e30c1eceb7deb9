// Construction of the game's state for one run.
#include "app/App.h"

#include <utility>

namespace kobble {

App::App(Platform& platformRef, AppConfig appConfig)
    : platform(platformRef), config(std::move(appConfig)), random(config.seed) {}

}  // namespace kobble
