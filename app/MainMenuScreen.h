// Entering the main menu and redrawing its buttons, with the timers that go with them.
#pragma once

namespace kobble {

struct App;

// The background and the buttons unlit; enters MainMenu. Every return to the menu goes through it.
void ShowMainMenu(App& app);
// The buttons for the current HoverButton; restarts the idle timer and ends the top scores' blink.
void ShowMenuButtons(App& app);

}  // namespace kobble
