/*
 * Turns the level starts and wins of each UTC day into an engagement tier kept in the save data.
 * The two game events end in Count, which first lets SwapWhenDue renew the active set and the
 * tier, then adds to today's day. New days go into the next set, while the tier is worked out from
 * the active set alone, so it stays put between swaps unless it is set directly. All days and the
 * tier belong to the save data; this class holds only the rules.
 */
#include "game/config/stratification/PlayerStratificationService.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "game/debug/panel/Match3SystemInformation.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/game/GameFlowStates.h"
#include "game/save/areas/live/PlayerEngagementStratificationSaveData.h"
#include "game/startup/time/TimeService.h"
#include "platform/device/Device.h"

namespace quillmoor {

ENGINE_DESCRIBE(PlayerStratificationServiceConfig::Config) {
  ENGINE_FIELDS(name, belowValueCentismal, higherValueCentismal);
}
ENGINE_DESCRIBE(PlayerStratificationServiceConfig) {
  ENGINE_FIELDS(a, b, trackedActiveDays, configs);
}

PlayerStratificationService::PlayerStratificationService(
    Shared<PlayerStratificationServiceConfig> config,
    Shared<save::PlayerEngagementStratificationSaveData> saveData, Shared<TimeService> timeService)
    : _config(std::move(config)),
      _saveData(std::move(saveData)),
      _timeService(std::move(timeService)) {
  InGameState::OnMinMovesMade.Add(this, &PlayerStratificationService::OnLevelStarted);
  Match3Logic::OnWinGame.Add(this, &PlayerStratificationService::OnLevelWon);
  if (platform::Device::DebugToolsEnabled()) {
    Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Add(
        this, &PlayerStratificationService::OnMatch3SystemInformationPressedOpen);
  }
}

PlayerStratificationService::~PlayerStratificationService() {
  // The panel's event is included although the constructor joins it only when debug tools are on.
  RemoveAll(this, InGameState::OnMinMovesMade, Match3Logic::OnWinGame,
            Match3SystemInformation::OnMatch3SystemInformationPressedOpen);
}

// The default shapes only the answer and is not stored, so CalculateEngagementTier still sees that
// no tier has been set. FirstTier gives an empty string when no tiers are configured.
std::string PlayerStratificationService::GetEngagementTier(TierDefaultValue defaultValue) const {
  std::string tier = _saveData->GetEngagementTier();
  if (!tier.empty()) return tier;
  switch (defaultValue) {
    case TierDefaultValue::FirstTier:
      return _config->configs.empty() ? tier : _config->configs.front().name;
    case TierDefaultValue::Unassigned:
      return "unassigned";
    case TierDefaultValue::Empty:
      break;
  }
  return tier;
}

void PlayerStratificationService::SetEngagementTier(std::string name) {
  _saveData->SetEngagementTier(std::move(name));
}

float PlayerStratificationService::GetEngagementValue(const std::vector<ActiveDay>& days) const {
  // Too few days count as no engagement. The separate test for an empty list prevents a division
  // by zero when the window is configured as zero.
  if (std::ssize(days) < _config->trackedActiveDays || days.empty()) return 0;
  float starts = 0, wins = 0;
  for (const ActiveDay& day : days) {
    starts += static_cast<float>(day.GetLevelStarts());
    wins += static_cast<float>(day.GetLevelWins());
  }
  const auto count = static_cast<float>(days.size());
  return CalculateEngagementValue(starts / count, wins / count);
}

float PlayerStratificationService::CalculateEngagementValue(float startAverage,
                                                            float winAverage) const {
  // A weighted mean, so the weights must not add up to zero. With both weights at 1, 21 starts and
  // 14 wins over 7 days average 3 and 2 and give 2.5.
  return (_config->a * startAverage + _config->b * winAverage) / (_config->a + _config->b);
}

const std::vector<ActiveDay>& PlayerStratificationService::GetActiveDays() const {
  return _saveData->GetActiveDays();
}

const std::vector<ActiveDay>& PlayerStratificationService::GetNextSetOfActiveDays() const {
  return _saveData->GetNextSetofActiveDays();
}

void PlayerStratificationService::SetActiveDays(std::vector<ActiveDay> days) {
  _saveData->SetActiveDays(std::move(days));
}

void PlayerStratificationService::SetNextSetOfActiveDays(std::vector<ActiveDay> days) {
  _saveData->SetNextSetOfActiveDays(std::move(days));
}

// Expects the value in hundredths, as the bounds are. With tiers of 100 to 250 and 250 to 400, 250
// belongs to the first and 251 to the second. A value outside every tier, below or above, gives
// index 0.
int PlayerStratificationService::TierIndexOf(float value) const {
  const auto& tiers = _config->configs;
  for (size_t index = 0; index < tiers.size(); ++index) {
    if (static_cast<float>(tiers[index].higherValueCentismal) < value &&
        value <= static_cast<float>(tiers[index].belowValueCentismal))
      return static_cast<int>(index);
  }
  return 0;
}

void PlayerStratificationService::CalculateEngagementTier() {
  const auto& tiers = _config->configs;
  if (tiers.empty()) return;
  const std::string current = _saveData->GetEngagementTier();
  int currentIndex = 0;
  if (!current.empty()) {
    const auto found =
        std::ranges::find(tiers, current, &PlayerStratificationServiceConfig::Config::name);
    // A stored name that is no longer configured counts as -1. Any target then ends at index 0:
    // target 0 is one step away, and a higher one is cut back to one step.
    currentIndex = found == tiers.end() ? -1 : static_cast<int>(found - tiers.begin());
  }
  int target = TierIndexOf(GetCurrentEngagementValue() * 100.f);
  // A stored tier moves one step at a time.
  if (!current.empty() && std::abs(target - currentIndex) >= 2) {
    target = target > currentIndex ? std::min(currentIndex + 1, static_cast<int>(tiers.size()) - 1)
                                   : std::max(currentIndex - 1, 0);
  }
  _saveData->SetEngagementTier(tiers.at(target).name);
}

void PlayerStratificationService::SwapWhenDue() {
  // The set must exceed the window, not just fill it. With a window of 7, the eighth day's first
  // event adds that day, and the next event finds 8 and moves the oldest 7.
  if (std::ssize(GetNextSetOfActiveDays()) <= _config->trackedActiveDays) return;
  _saveData->UpdateActiveSetFromNextActiveSet(_config->trackedActiveDays);
  CalculateEngagementTier();
}

// Looks in both sets before making a day, so a date already held in either is not added twice. The
// returned copy shares its record with the stored day.
ActiveDay PlayerStratificationService::GetOrCreateToday() {
  const DateTime today = _timeService->UtcNow().Date();
  for (const auto* days : {&GetActiveDays(), &GetNextSetOfActiveDays()}) {
    const auto found =
        std::ranges::find_if(*days, [&](const ActiveDay& day) { return day.IsEqual(today); });
    if (found != days->end()) return *found;
  }
  ActiveDay day(today, _saveData->InitActiveDayDataStore(today));
  _saveData->GetNextSetofActiveDays().push_back(day);
  return day;
}

void PlayerStratificationService::Count(Metric metric) {
  SwapWhenDue();
  ActiveDay day = GetOrCreateToday();
  const DateTime today = _timeService->UtcNow().Date();
  // Today may already be in the active set, where GetOrCreateToday also looks. Such a day is left
  // as it is, so events do not alter the figures the tier is based on.
  if (std::ranges::any_of(GetActiveDays(),
                          [&](const ActiveDay& active) { return active.IsEqual(today); }))
    return;
  metric == Metric::Starts ? day.IncrementLevelStarts() : day.IncrementLevelWins();
}

}  // namespace quillmoor
