#pragma once

#include <utility>

namespace quillmoor {

/// A mutable holder of two values. It has no equality of its own.
template <class T1, class T2>
struct Pair {
  Pair() = default;
  Pair(T1 first, T2 second) : first(std::move(first)), second(std::move(second)) {}

  T1 first{};
  T2 second{};
};

/// A mutable holder of three values.
template <class T1, class T2, class T3>
struct Trio : Pair<T1, T2> {
  Trio() = default;
  Trio(T1 first, T2 second, T3 third)
      : Pair<T1, T2>(std::move(first), std::move(second)), third(std::move(third)) {}

  T3 third{};
};

}  // namespace quillmoor
