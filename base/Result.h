// SPDX-License-Identifier: GPL-3.0-or-later
// Result: a value, or the reason there is none. Every parser, check and send returns one; ok() is
// success everywhere.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/Assert.h"

namespace kobble {

// What a failing Result is made from: `return Fail(reason);`.
template <class Reason>
struct Failure {
    Reason reason;
};

template <class Reason>
Failure<std::decay_t<Reason>> Fail(Reason&& reason) {
    return {std::forward<Reason>(reason)};
}
inline Failure<std::string> Fail(const char* reason) { return {reason}; }

// A value of T, or a Reason (by default a line saying what failed).
template <class T, class Reason = std::string>
class Result {
public:
    Result(T value) : held_(std::in_place_index<0>, std::move(value)) {}
    template <class R>
    Result(Failure<R> failure) : held_(std::in_place_index<1>, std::move(failure.reason)) {}

    bool ok() const { return held_.index() == 0; }
    // Asking a failure for its value, or a success for its reason, is a fault of the caller: checked
    // by KOBBLE_ASSERT, and never undefined (std::get throws where the assertion is off).
    const T& value() const& {
        KOBBLE_ASSERT(ok());
        return std::get<0>(held_);
    }
    T& value() & {
        KOBBLE_ASSERT(ok());
        return std::get<0>(held_);
    }
    T&& value() && {
        KOBBLE_ASSERT(ok());
        return std::get<0>(std::move(held_));
    }
    const Reason& reason() const {
        KOBBLE_ASSERT(!ok());
        return std::get<1>(held_);
    }

private:
    std::variant<T, Reason> held_;
};

// Success with nothing to give, or a Reason.
template <class Reason>
class Result<void, Reason> {
public:
    Result() = default;
    template <class R>
    Result(Failure<R> failure) : reason_(std::move(failure.reason)) {}

    bool ok() const { return !reason_.has_value(); }
    const Reason& reason() const {
        KOBBLE_ASSERT(!ok());
        return reason_.value();
    }

private:
    std::optional<Reason> reason_;
};

}  // namespace kobble
