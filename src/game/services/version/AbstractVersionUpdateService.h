#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// How often a recommended update may be recalled, in hours; `Once` is once for each version.
enum class UpdateFrequency { Once = -1, Always = 0, Daily = 24, Weekly = 168, Monthly = 720 };

/// The versions that the app must have, or is reminded to have.
struct VersionUpdateConfig {
  ENGINE_STRUCT(VersionUpdateConfig)

  static constexpr char kAddress[] = "Assets/Data/Quillmoor/Config/VersionUpdateConfig.json";

  std::string minRequiredVersion;
  std::string minRecommendedVersion;
  UpdateFrequency recommendedVersionNagFrequency = UpdateFrequency::Weekly;
};

/// Compares the app's version with the required and the recommended one, and sends the player to
/// the store.
class AbstractVersionUpdateService : public Object {
 public:
  /// Keeps the save and reads the shipped versions.
  Task<> Init(Shared<MemoryCard> memoryCard);

  /// Takes the versions of the global configuration, when it has them.
  void GetConfigVersionsIfAny();
  bool ShouldForceUpdate() const {
    return IsTargetVersionNewerThanCurrent(_config.minRequiredVersion);
  }
  /// Records the reminder when it answers true.
  bool ShouldRecommendUpdate();
  /// An empty or malformed version is never newer.
  static bool IsTargetVersionNewerThanCurrent(std::string_view version);
  /// Negative when `version` is lower than `other`; a malformed `other` counts as lowest.
  static int CompareVersions(std::string_view version, std::string_view other);
  static bool HasNagTimeLimitElapsed(DateTime lastNag, int frequencyHours);
  virtual void UpdateApp() = 0;

  const VersionUpdateConfig& config() const { return _config; }

 protected:
  Shared<MemoryCard> _memoryCard;
  VersionUpdateConfig _config;
};

/// Opens the app's page in the store.
class VersionUpdateServiceAndroid : public AbstractVersionUpdateService {
 public:
  void UpdateApp() override;
};

}  // namespace quillmoor
