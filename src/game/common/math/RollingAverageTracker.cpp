/*
 * Keeps running sums over a ring of samples, so the mean and variance need no walk over the
 * window. AddSample writes at _finalIdx, and _startIdx marks the oldest sample once the ring has
 * filled.
 */
#include "game/common/math/RollingAverageTracker.h"

#include <stdexcept>

namespace quillmoor {

RollingAverageTracker::RollingAverageTracker(int populationSize) {
  if (populationSize < 0) throw std::invalid_argument("populationSize must not be negative");
  // The extra slot tells a full ring from an empty one, where both indices are equal.
  _population.resize(populationSize + 1);
  _squaredError.resize(populationSize + 1);
}

void RollingAverageTracker::AddSample(float sample) {
  _population[_finalIdx] = sample;
  _movingSum += sample;
  // The sample is in the sum at this point, but not yet in the count.
  const float error = GetError(sample);
  _squaredError[_finalIdx] = error * error;
  _accumulatedSquareError += error * error;

  _finalIdx = (_finalIdx + 1) % RingLength();
  if (_finalIdx != _startIdx) return;
  // With a population of 2, the third sample brings _finalIdx back to 0, so the first sample
  // leaves the sums and _startIdx becomes 1.
  _movingSum -= _population[_finalIdx];
  _accumulatedSquareError -= _squaredError[_finalIdx];
  _startIdx = (_finalIdx + 1) % RingLength();
}

void RollingAverageTracker::Clear() {
  // Old values may stay in the vectors, since each slot is written again before it is read.
  _startIdx = _finalIdx = 0;
  _movingSum = _accumulatedSquareError = 0;
}

float RollingAverageTracker::GetMeanAverage() const {
  return size() == 0 ? 0 : _movingSum / static_cast<float>(size());
}

float RollingAverageTracker::GetLastErrorSquared() const {
  return size() == 0 ? 0 : _squaredError[(_startIdx + size() - 1) % RingLength()];
}

int RollingAverageTracker::size() const {
  return _finalIdx >= _startIdx ? _finalIdx - _startIdx : RingLength() - 1;
}

float RollingAverageTracker::variance() const {
  return size() == 0 ? 0 : _accumulatedSquareError / static_cast<float>(size());
}

}  // namespace quillmoor
