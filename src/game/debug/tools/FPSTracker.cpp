/*
 * Measures the frame rate over windows of unscaled time: Update adds up frames until their time
 * exceeds `frequency`, then records frames divided by time and starts afresh.
 */
#include "game/debug/tools/FPSTracker.h"

#include <numeric>

#include "engine/loop/Time.h"

namespace quillmoor {

void FPSTracker::Update() {
  if (!m_trackingEnabled) return;
  m_accumulatedFrametime += engine::Time::UnscaledDeltaTime();
  ++m_accumulatedFrames;
  if (m_accumulatedFrametime <= frequency) return;

  currentFPS = static_cast<float>(m_accumulatedFrames) / m_accumulatedFrametime;
  // Once the list is full the average stays as it is, while the highest and lowest rates still
  // follow new windows.
  if (m_capturedFramerates.size() < kMaxCapturedRates) m_capturedFramerates.push_back(currentFPS);
  highestFPS = std::max(highestFPS, currentFPS);
  lowestFPS = std::min(lowestFPS, currentFPS);
  m_accumulatedFrametime = 0;
  m_accumulatedFrames = 0;
}

float FPSTracker::averageFPS() const {
  if (m_capturedFramerates.empty()) return 0;
  const double sum = std::accumulate(m_capturedFramerates.begin(), m_capturedFramerates.end(), 0.0);
  return static_cast<float>(sum / static_cast<double>(m_capturedFramerates.size()));
}

}  // namespace quillmoor
