/*
 * Generates repeatable random numbers and holds the three streams that the process shares.
 * NextBits advances the state and the other draws take their value from it, so the order of draws
 * decides what each one gives. A shared stream starts from entropy on its first use, and
 * Random::Seed overwrites all three.
 */
#include "engine/system/Random.h"

#include <bit>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

/// SplitMix64, which spreads a small seed over many bits.
std::uint64_t Mix(std::uint64_t& state) {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

RandomStream FromEntropy() {
  std::random_device device;
  RandomStream::State state{};
  for (std::uint64_t& word : state) word = std::uint64_t{device()} << 32 | device();
  RandomStream stream;
  stream.SetState(state);
  return stream;
}

}  // namespace

void RandomStream::Seed(std::uint64_t seed) {
  // Mix advances `seed` at each word, so the four words differ and the state cannot be all zero,
  // where the generator would stay stuck.
  for (std::uint64_t& word : _state) word = Mix(seed);
}

std::uint64_t RandomStream::NextBits() {
  const std::uint64_t result = std::rotl(_state[1] * 5, 7) * 9;
  const std::uint64_t shifted = _state[1] << 17;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= shifted;
  _state[3] = std::rotl(_state[3], 45);
  return result;
}

int RandomStream::Range(int min, int max) {
  if (min == max) return min;
  // 64 bits hold the distance between any two ints. A `max` below `min` counts down: Range(5, 2)
  // gives 5, 4 or 3.
  const std::int64_t span = std::int64_t{max} - min;
  const auto step = static_cast<std::int64_t>(Index(std::abs(span)));
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
float RandomStream::Value() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

double RandomStream::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

std::size_t RandomStream::Index(std::size_t count) {
  if (count == 0) throw std::out_of_range("Cannot pick at random from nothing");
  return NextBits() % count;  // The bias is below 2^-32 for any count that an int can hold.
}

void Random::Seed(std::uint64_t seed) {
  Play().Seed(seed);
  // Each Mix also advances `seed`, so these two streams get different seeds; swapping the lines
  // would change a seeded run.
  Cosmetic().Seed(Mix(seed));
  Services().Seed(Mix(seed));
}

RandomStream& Random::Play() {
  static RandomStream stream = FromEntropy();
  return stream;
}

RandomStream& Random::Cosmetic() {
  static RandomStream stream = FromEntropy();
  return stream;
}

RandomStream& Random::Services() {
  static RandomStream stream = FromEntropy();
  return stream;
}

}  // namespace engine
