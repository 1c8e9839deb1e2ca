#include "sdk/common/utils/BackOff.h"

#include <algorithm>
#include <stdexcept>
#include "engine/system/Random.h"

namespace sdk {

ExponentialBackOff::ExponentialBackOff(int64_t initialBackOff, int64_t maxBackOff,
                                       float randomizationFactor, float multiplier)
    : _initialBackOff(initialBackOff),
      _maxBackOff(maxBackOff),
      _currentBackOff(initialBackOff),
      _randomizationFactor(randomizationFactor),
      _multiplier(multiplier) {}

int ExponentialBackOff::NextBackOff() {
  const auto current = static_cast<float>(_currentBackOff);
  const float delta = _randomizationFactor * current;
  const int low = static_cast<int>(current - delta);
  const int high = static_cast<int>(std::min(current + delta, static_cast<float>(_maxBackOff)));
  if (low > high) throw std::invalid_argument("The back-off starts above its maximum");
  _currentBackOff = std::min(_maxBackOff, static_cast<int64_t>(_multiplier * current));
  return engine::Random::Services().Range(low, high);
}

}  // namespace sdk
