#pragma once

#include <cstdint>

namespace sdk {

/// Tells how many milliseconds to wait before the next attempt.
class IBackOff {
 public:
  virtual ~IBackOff() = default;
  virtual void Reset() = 0;
  virtual int NextBackOff() = 0;
};

/// The same delay every time.
class FixedBackoff final : public IBackOff {
 public:
  explicit FixedBackoff(int backoff) : _backoff(backoff) {}

  void Reset() override {}
  int NextBackOff() override { return _backoff; }

 private:
  int _backoff;
};

/// A growing delay with jitter, up to a maximum.
class ExponentialBackOff final : public IBackOff {
 public:
  static constexpr int64_t DefaultInitialBackOff = 10'000;
  static constexpr int64_t DefaultMaxBackOff = 300'000;
  static constexpr float DefaultRandomizationFactor = 0.5f;
  static constexpr float DefaultMultiplier = 2.f;

  explicit ExponentialBackOff(int64_t initialBackOff = DefaultInitialBackOff,
                              int64_t maxBackOff = DefaultMaxBackOff,
                              float randomizationFactor = DefaultRandomizationFactor,
                              float multiplier = DefaultMultiplier);

  void Reset() override { _currentBackOff = _initialBackOff; }
  int NextBackOff() override;

 private:
  int64_t _initialBackOff;
  int64_t _maxBackOff;
  int64_t _currentBackOff;
  float _randomizationFactor;
  float _multiplier;
};

}  // namespace sdk
