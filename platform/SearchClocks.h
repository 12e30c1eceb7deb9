// SPDX-License-Identifier: GPL-3.0-or-later
// The clocks a search budget can be measured by outside the game: the calling thread's own CPU
// time, which does not depend on what else the machine is doing, and wall time. Microseconds.
#pragma once

#include <cstdint>

namespace kobble {

std::int64_t ThreadCpuMicroseconds();
std::int64_t WallMicroseconds();

}  // namespace kobble
