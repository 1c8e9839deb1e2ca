#pragma once

#include <vector>

namespace quillmoor {

/// The mean of the last few samples, and their squared error against the mean of their time.
class RollingAverageTracker {
 public:
  explicit RollingAverageTracker(int populationSize);

  /// Adds a sample, dropping the oldest when the window is full.
  void AddSample(float sample);
  void Clear();

  float GetMeanAverage() const;
  /// The squared error of the newest sample; 0 when there is none.
  float GetLastErrorSquared() const;

  int size() const;
  bool isFull() const { return size() + 1 == RingLength(); }
  float variance() const;
  float movingSum() const { return _movingSum; }
  float accumulatedSquareError() const { return _accumulatedSquareError; }

 private:
  int RingLength() const { return static_cast<int>(_population.size()); }
  float GetError(float value) const { return value - GetMeanAverage(); }

  std::vector<float> _population;  ///< A ring in which one slot always stays free.
  std::vector<float> _squaredError;
  int _startIdx = 0;
  int _finalIdx = 0;
  float _movingSum = 0;
  float _accumulatedSquareError = 0;
};

}  // namespace quillmoor
