#pragma once

// The result of work that can fail: nothing when it succeeded, otherwise
// the failure. Marked [[nodiscard]], so a caller that drops it is told.

#include <concepts>
#include <optional>
#include <utility>

namespace quorvex {

template <typename Failure> class [[nodiscard]] Outcome
{
  public:
    Outcome() = default;
    Outcome(std::nullopt_t) {} // NOLINT(google-explicit-constructor)
    // Anything a Failure is made from is that failure.
    template <typename From>
    requires std::constructible_from<Failure, From &&> &&
        (!std::same_as<std::remove_cvref_t<From>, Outcome>)&&(
            !std::same_as<std::remove_cvref_t<From>, std::nullopt_t>)
            Outcome(From &&failure) // NOLINT(google-explicit-constructor)
        : failure_(Failure(std::forward<From>(failure)))
    {
    }

    bool ok() const { return !failure_.has_value(); }
    bool failed() const { return failure_.has_value(); }
    // True when it failed, so `if (auto failure = work())` reads as it says.
    explicit operator bool() const { return failed(); }

    // The failure; only when it failed.
    const Failure &operator*() const { return *failure_; }
    const Failure *operator->() const { return &*failure_; }

    bool operator==(const Outcome &) const = default;
    bool operator==(std::nullopt_t) const { return ok(); }

  private:
    std::optional<Failure> failure_;
};

} // namespace quorvex
