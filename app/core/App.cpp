// Construction of the game's state for one run.
#include "app/core/App.h"

#include <utility>

namespace kobble {

App::App(Platform& platformRef, AppConfig appConfig, const Shell& shellRef)
    : platform(platformRef), config(std::move(appConfig)), shell(shellRef), random(config.seed) {}

void ResetHover(ScreenFlags& flags) {
    flags.hoverButton = NoMainMenuButton;
    flags.optionsHover = OptionsScreenButton::None;
    flags.shortcutHover = false;
    flags.noticeHover = false;
    flags.playerTypesHover = PlayerTypesButton::None;
    flags.topScoresHover = ScoresButton::None;
    flags.summaryHover = false;
    flags.checkButtonLit = false;
}

}  // namespace kobble
