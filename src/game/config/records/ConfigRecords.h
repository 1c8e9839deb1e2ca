#pragma once

#include "engine/assets/Asset.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// The limits on advertisements for every placement.
class GlobalAdsConfig : public Asset {
  ENGINE_TYPE(GlobalAdsConfig, Asset)

 public:
  static constexpr char kAddress[] = "Assets/Data/Quillmoor/Ads/GlobalAdsConfig.asset";

  int maxAdsPerDay = 0;
  int maxAdsPerSession = 0;
  bool enableAppTrackingTransparencyPopup = false;
};

/// A period that includes its start and not its end.
struct DateTimeInterval {
  ENGINE_STRUCT(DateTimeInterval)

  DateTimeInterval() = default;
  DateTimeInterval(DateTime start, DateTime end) : startDateTime(start), endDateTime(end) {}

  bool IsInRange(DateTime value) const { return startDateTime <= value && value < endDateTime; }

  DateTime startDateTime;
  DateTime endDateTime;
};

/// Ties a range of levels to a period.
struct DateTimeLevelInterval {
  ENGINE_STRUCT(DateTimeLevelInterval)

  DateTimeInterval dateTimeInterval{DateTime(2100, 1, 1), DateTime(2100, 12, 31)};
  int startLevel = 0;
  int endLevel = 0;
  int variation = 0;
  std::string levelsSet;
};

/// An old record of the rewards and offsets of three difficulty tiers, which always holds its
/// built-in values.
class ProgressionDataBase : public Asset {
  ENGINE_TYPE(ProgressionDataBase, Asset)

 public:
  ProgressionDataBase() { SetDefaults(); }
  /// Whatever the content says, the values are the built-in ones.
  void OnFieldsChanged() override { SetDefaults(); }

  int easyTierGemsRewards = 0;
  int mediumTierGemsRewards = 0;
  int hardTierGemsRewards = 0;
  int mediumTierMovesOffset = 0;
  int hardTierMovesOffset = 0;
  int mediumTierCharactersOffset = 0;
  int hardTierCharactersOffset = 0;

 private:
  void SetDefaults();
};

/// The switches for optimisations that the performance controller applies.
class PerformanceControllerData : public Asset {
  ENGINE_TYPE(PerformanceControllerData, Asset)

 public:
  bool singletonFindObjectsOptimized = true;
  bool portalGetComponentOptimized = true;
  bool isBlockedCheckOptimized = true;
  bool storefrontCanvasesOptimized = true;
  bool localizationOptimized = true;
  bool diagonalFallOptimized = true;
  float gravityUpdateRate = 0.1f;  ///< Not applied: the controller keeps its own.
};

}  // namespace quillmoor
