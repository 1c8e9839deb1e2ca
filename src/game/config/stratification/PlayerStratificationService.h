#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"
#include "game/config/stratification/ActiveDay.h"

namespace quillmoor {

class Match3SystemInformationButton;
namespace save {
class PlayerEngagementStratificationSaveData;
}

/// The engagement tiers and how the engagement value is worked out.
class PlayerStratificationServiceConfig : public Asset {
  ENGINE_TYPE(PlayerStratificationServiceConfig, Asset)

 public:
  static constexpr char kAddress[] =
      "Assets/Data/Quillmoor/PlayerStratificationService/PlayerStratificationServiceConfig.asset";

  /// A tier holds the values v with higherValueCentismal < 100 v <= belowValueCentismal.
  struct Config {
    ENGINE_STRUCT(Config)

    std::string name;
    int belowValueCentismal = 0;
    int higherValueCentismal = 0;
  };

  float a = 1;  ///< The weight of the level starts a day.
  float b = 1;  ///< The weight of the wins a day.
  int trackedActiveDays = 7;
  std::vector<Config> configs;
};

/// What `GetEngagementTier` answers while no tier is stored.
enum class TierDefaultValue { Empty, FirstTier, Unassigned };

/// Places the player in an engagement tier from the levels started and won on each day of play.
/// Days are collected in a next set; once it holds more than the window, its oldest days become
/// the active set, whose value moves the tier by at most one step.
class PlayerStratificationService : public Object {
 public:
  PlayerStratificationService(Shared<PlayerStratificationServiceConfig> config,
                              Shared<save::PlayerEngagementStratificationSaveData> saveData,
                              Shared<TimeService> timeService);
  ~PlayerStratificationService() override;

  std::string GetEngagementTier(TierDefaultValue defaultValue) const;
  void SetEngagementTier(std::string name);
  float GetCurrentEngagementValue() const { return GetEngagementValue(GetActiveDays()); }
  float GetEngagementValueForNextActiveDays() const {
    return GetEngagementValue(GetNextSetOfActiveDays());
  }
  float GetEngagementValue(const std::vector<ActiveDay>& days) const;
  float CalculateEngagementValue(float startAverage, float winAverage) const;

  const std::vector<ActiveDay>& GetActiveDays() const;
  const std::vector<ActiveDay>& GetNextSetOfActiveDays() const;
  void SetActiveDays(std::vector<ActiveDay> days);
  void SetNextSetOfActiveDays(std::vector<ActiveDay> days);

  void CalculateEngagementTier();
  /// Today's day, made in the next set when it is new.
  ActiveDay GetOrCreateToday();

  /// Adds this service's page to the testers' panel.
  void OnMatch3SystemInformationPressedOpen(Ref<Match3SystemInformation> panel);

 private:
  enum class Metric { Starts, Wins };

  void OnLevelStarted() { Count(Metric::Starts); }
  void OnLevelWon() { Count(Metric::Wins); }
  void Count(Metric metric);
  /// Moves the oldest days of a full next set into the active set.
  void SwapWhenDue();
  int TierIndexOf(float value) const;
  void BuildDebugPage(Ref<Match3SystemInformation> panel,
                      Ref<Match3SystemInformationButton> parent);
  /// Fills the next set up to the window with days of one start and one win each.
  void FillTheWindowForDebugging();

  Shared<PlayerStratificationServiceConfig> _config;
  Shared<save::PlayerEngagementStratificationSaveData> _saveData;
  Shared<TimeService> _timeService;
};

}  // namespace quillmoor
