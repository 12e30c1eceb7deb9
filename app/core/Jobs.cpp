// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a background job, told to the window's thread.
#include "app/core/Jobs.h"

namespace kobble {

void JobStatus::Finish(Platform& platform) {
    done_.store(true, std::memory_order_release);
    platform.Wake();
}

}  // namespace kobble
