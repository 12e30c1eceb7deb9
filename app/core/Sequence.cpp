// SPDX-License-Identifier: GPL-3.0-or-later
// The sequencer: roots in order, resumed at their waits, dropped with the window.
#include "app/core/Sequence.h"

#include "base/Assert.h"

namespace kobble {

void Sequencer::Start(Sequence sequence) {
    queued_.push_back(std::move(sequence));
    if (!inside_ && !Running()) RunRoots();
}

SequenceWait& Sequencer::CurrentWait() {
    KOBBLE_ASSERT(wait_.has_value());
    return *wait_;
}

void Sequencer::Suspend(SequenceWait wait) {
    KOBBLE_ASSERT(!wait_.has_value());
    wait_ = std::move(wait);
}

void Sequencer::Resume() {
    KOBBLE_ASSERT(wait_.has_value() && !inside_);
    ended_ = std::move(*wait_);
    wait_.reset();
    inside_ = true;
    ended_.resume.resume();
    inside_ = false;
    if (dropAsked_) {
        Drop();
        return;
    }
    RunRoots();
}

void Sequencer::RunRoots() {
    while (!wait_ && !dropAsked_) {
        if (!root_.Done()) return;  // suspended on nothing: cannot happen, a root ends or waits
        root_ = Sequence{};
        if (queued_.empty()) return;
        root_ = std::move(queued_.front());
        queued_.pop_front();
        inside_ = true;
        root_.Start();
        inside_ = false;
    }
    if (dropAsked_) Drop();
}

void Sequencer::DropAll() {
    dropAsked_ = true;
    if (!inside_) Drop();
}

void Sequencer::Drop() {
    wait_.reset();
    queued_.clear();
    root_ = Sequence{};
    dropAsked_ = false;
}

}  // namespace kobble
