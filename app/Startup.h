// Bringing the game from launch to its first screen, the splash, and the exit sequence.
#pragma once

namespace kobble {

struct App;

inline constexpr int SplashBitmap = 205;

// The start-up sequence up to the first repaint.
void StartUp(App& app);

// The first part of a repaint while SplashPending is 1: bitmap 205, "start.wav", five seconds.
void ShowSplash(App& app);

// Quit button and Ctrl+X: "exit.wav" to its end, the standard arrow, the window goes.
void ExitProgram(App& app);

// The desktop closed the window: the same end without the sound.
void CloseProgram(App& app);

}  // namespace kobble
