#pragma once

#include <vector>

namespace quillmoor {

/// Measures frames per second over fixed intervals. Its owner calls `Update` once a frame.
class FPSTracker {
 public:
  void Reset() { *this = {}; }
  void BeginTracking() { m_trackingEnabled = true; }
  /// The interval that is running goes on at the next `BeginTracking`.
  void EndTracking() { m_trackingEnabled = false; }
  void Update();
  /// 0 before the first interval has ended.
  float averageFPS() const;

  float frequency = 1;  ///< Seconds for each interval.
  float currentFPS = 0;
  float highestFPS = 0;
  float lowestFPS = 99999.9f;

 private:
  static constexpr std::size_t kMaxCapturedRates = 108'000;

  bool m_trackingEnabled = false;
  float m_accumulatedFrametime = 0;
  int m_accumulatedFrames = 0;
  std::vector<float> m_capturedFramerates;
};

}  // namespace quillmoor
