#pragma once

#include <string>

namespace quillmoor {

/// Starts the SDK that checks the quality of the ads the game shows.
class QVAdQualitySdk {
 public:
  /// The game's key at the ad-quality service: the setting `ads.qualityAppKey`.
  static std::string AppKey();
  /// Starts it with no user id. Its outcome is only logged.
  static void Initialize(const std::string& appKey);
};

}  // namespace quillmoor
