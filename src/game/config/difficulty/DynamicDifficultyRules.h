#pragma once

#include <variant>

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// What a rule measures: a count (retries, easy games left) or the time of the last play (UTC).
using DifficultyInput = std::variant<int, DateTime>;

/// Turns one measurement of the player's situation into a severity between two bounds, which says
/// how strongly a level should ease, or -1 when the measurement is outside the rule's range.
struct DynamicDifficultyConfigurationAbstract {
  virtual ~DynamicDifficultyConfigurationAbstract() = default;

  /// Keeps the result in `CalculatedSeverity`.
  void CalculateSeverity(const DifficultyInput& input);
  virtual bool IsInRange(const DifficultyInput& input) const = 0;
  /// Only meaningful for an input in range.
  virtual float GetInterpolatedSeverity(const DifficultyInput& input) const = 0;
  virtual std::string InRangeLog(const DifficultyInput& input) const = 0;
  virtual std::string NotInRangeLog(const DifficultyInput& input) const = 0;
  virtual std::string CalculatedSeverityLog() const;

  float CalculatedSeverity() const { return _calculatedSeverity; }

  int priority = 0;  ///< Kept with the rule; the evaluation does not use it.
  float minSeverity = 0, maxSeverity = 0;
  Action<> OnIsInRange;

 protected:
  virtual const char* RuleName() const = 0;
  /// Between the severities, by where `value` lies from `min` to `max`.
  float Interpolate(float value, float min, float max) const;

 private:
  float _calculatedSeverity = 0;
};

/// Eases a level after so many retries of it.
struct DynamicDifficultyConfiguration : DynamicDifficultyConfigurationAbstract {
  ENGINE_STRUCT(DynamicDifficultyConfiguration)

  DynamicDifficultyConfiguration() = default;
  DynamicDifficultyConfiguration(int minRetries, float minimum, int maxRetries, float maximum);

  bool IsInRange(const DifficultyInput& input) const override;
  float GetInterpolatedSeverity(const DifficultyInput& input) const override;
  std::string InRangeLog(const DifficultyInput& input) const override;
  std::string NotInRangeLog(const DifficultyInput& input) const override;

  int minRetriesThreshold = 0, maxRetriesThreshold = 0;

 protected:
  const char* RuleName() const override { return "DynamicDifficultyConfiguration"; }
};

/// Eases levels while easy games granted after an absence remain.
struct DynamicDifficultyConfigurationByGamesRemaining : DynamicDifficultyConfiguration {
  ENGINE_STRUCT(DynamicDifficultyConfigurationByGamesRemaining)

  using DynamicDifficultyConfiguration::DynamicDifficultyConfiguration;

  std::string InRangeLog(const DifficultyInput& input) const override;
  std::string NotInRangeLog(const DifficultyInput& input) const override;

 protected:
  const char* RuleName() const override { return "DynamicDifficultyConfigurationByGamesRemaining"; }
};

/// Grants easy games to a player who comes back after a long absence.
struct DynamicDifficultyConfigurationByTimeSpan : DynamicDifficultyConfigurationAbstract {
  ENGINE_STRUCT(DynamicDifficultyConfigurationByTimeSpan)

  bool IsInRange(const DifficultyInput& input) const override;
  float GetInterpolatedSeverity(const DifficultyInput& input) const override;
  std::string InRangeLog(const DifficultyInput& input) const override;
  std::string NotInRangeLog(const DifficultyInput& input) const override;

  /// The thresholds, parsed anew each time; a malformed one counts as zero.
  TimeSpan MinTimeSpan() const;
  TimeSpan MaxTimeSpan() const;

  std::string minTimeSpanThreshold, maxTimeSpanThreshold;  ///< "d.hh:mm:ss"
  int affectedGames = 0;

 protected:
  const char* RuleName() const override { return "DynamicDifficultyConfigurationByTimeSpan"; }

 private:
  /// Now on the device's UTC clock minus the last play; none for an input that is no time.
  std::optional<TimeSpan> Elapsed(const DifficultyInput& input) const;
};

}  // namespace quillmoor
