#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seedable stream of random numbers (xoshiro256**), the same on every machine. Not for secrets.
class RandomStream {
 public:
  using State = std::array<std::uint64_t, 4>;

  explicit RandomStream(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);
  State GetState() const { return _state; }
  void SetState(const State& state) { _state = state; }

  std::uint64_t NextBits();
  /// From `min` up to but excluding `max`; `min` when they are equal.
  int Range(int min, int max);
  float Range(float min, float max);
  /// From 0 up to but excluding 1.
  float Value();
  double NextDouble();
  /// An index below `count`; throws std::out_of_range when `count` is 0.
  std::size_t Index(std::size_t count);

  template <class List>
  auto Pick(const List& items) {
    return *std::next(std::begin(items), static_cast<std::ptrdiff_t>(Index(std::size(items))));
  }
  template <class List>
  void Shuffle(List& items) {
    for (std::size_t left = std::size(items); left > 1; --left) {
      std::swap(items[left - 1], items[Index(left)]);
    }
  }
  /// Removes an item drawn as `Pick` draws it, and gives it; throws as `Index` does on none.
  template <class List>
  auto Take(List& items) {
    const auto at = std::begin(items) + static_cast<std::ptrdiff_t>(Index(std::size(items)));
    auto item = std::move(*at);
    items.erase(at);
    return item;
  }

 private:
  State _state{};
};

/// The process's shared streams, for the main thread. The static calls draw from the stream that
/// decides play; whatever only changes the look or sound draws from Cosmetic(). All start from
/// the system's entropy until Seed is called.
class Random {
 public:
  using State = RandomStream::State;

  /// Seeds every stream, which makes the run repeatable.
  static void Seed(std::uint64_t seed);
  /// Seeds the play stream alone.
  static void InitState(std::uint64_t seed) { Play().Seed(seed); }
  static State GetState() { return Play().GetState(); }
  static void SetState(const State& state) { Play().SetState(state); }

  static RandomStream& Play();
  static RandomStream& Cosmetic();
  /// For identifiers, retry jitter and sampling, which must not disturb play either.
  static RandomStream& Services();

  static int Range(int min, int max) { return Play().Range(min, max); }
  static float Range(float min, float max) { return Play().Range(min, max); }
  static float Value() { return Play().Value(); }
  static std::size_t Index(std::size_t count) { return Play().Index(count); }
  template <class List>
  static auto Pick(const List& items) {
    return Play().Pick(items);
  }
  template <class List>
  static void Shuffle(List& items) {
    Play().Shuffle(items);
  }
  template <class List>
  static auto Take(List& items) {
    return Play().Take(items);
  }
};

}  // namespace engine
