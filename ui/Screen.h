// Whole-screen drawing shared by every screen change, and the game's sound effects.
#pragma once

#include <string>

namespace kobble {

struct App;

inline constexpr int BlackIcon = 31236;  // the all-black square, the universal eraser

// Paints the whole client area black with the black square icon in a 21 x 11 grid at 32-pixel pitch.
void ClearScreen(App& app);

// Plays a sound effect asynchronously when SoundOn is 1.
void PlayEffect(App& app, const std::string& fileName);

}  // namespace kobble
