// SPDX-License-Identifier: GPL-3.0-or-later
// KOBBLE_ASSERT: the game's own invariants, checked in the Debug, sanitizer and fuzz builds.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace kobble {

// Says which invariant broke and where, then stops: a broken invariant is a fault of the game's own
// code, never of its input (outside input is validated where it is read).
[[noreturn]] inline void InvariantBroken(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::abort();
}

}  // namespace kobble

// The build defines KOBBLE_ASSERTIONS=1 for Debug, sanitizer and fuzz builds. Elsewhere the condition
// is still compiled (so it cannot rot) but never evaluated.
#if defined(KOBBLE_ASSERTIONS) && KOBBLE_ASSERTIONS
#define KOBBLE_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::kobble::InvariantBroken(#condition, __FILE__, __LINE__))
namespace kobble {
inline constexpr bool kAssertionsOn = true;
}
#else
#define KOBBLE_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
namespace kobble {
inline constexpr bool kAssertionsOn = false;
}
#endif
