// Bringing the game from launch to its first screen, the splash, and the exit sequence.
#pragma once

namespace kobble {

struct App;

// The start-up sequence up to the first repaint.
void StartUp(App& app);

// The first part of a repaint while the splash is pending: the splash picture, its sound, five seconds.
void ShowSplash(App& app);

// Quit button and Ctrl+X: "exit.wav" to its end, the standard arrow, the window goes.
void ExitProgram(App& app);

// The desktop closed the window: the same end without the sound. A high score whose name entry is
// still armed is recorded first.
void CloseProgram(App& app);

}  // namespace kobble
