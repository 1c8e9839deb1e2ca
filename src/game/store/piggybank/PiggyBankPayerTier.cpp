/*
 * Works out everything about the current piggy bank from two sources: the tier's configuration and
 * the saved state with its track position, coins and start date. Most answers begin with
 * GetActivePiggyBankConfig, and each has a fallback for when there is no bank. Only the two track
 * methods write to the saved state.
 */
#include "game/store/piggybank/PiggyBankPayerTier.h"

#include <cmath>

#include "engine/reflect/Describe.h"
#include "game/save/record/StoreSlot.h"
#include "game/store/Store.h"

namespace quillmoor {

ENGINE_DESCRIBE(PiggyBankStageConfig) {
  ENGINE_FIELDS(piggyBankCompletionStage, displayProgressionMeter, progressionText,
                piggyBankStageViewComponentsConfiguration);
}
ENGINE_DESCRIBE(PiggyBankStage) { ENGINE_FIELDS(requiredCoins, stageConfig); }
ENGINE_DESCRIBE(PiggyBankConfig) { ENGINE_FIELDS(_lifespan, productConfig, piggyBankStageConfigs); }
ENGINE_DESCRIBE(PiggyBankPayerTierConfig) {
  ENGINE_FIELDS(userAverageTransactionPriceMinimum, userAverageTransactionPriceMaximum,
                coinMultiplier, _cooldownPeriod, piggyBankConfigsTrack);
}

Shared<PiggyBankConfig> PiggyBankPayerTierController::GetActivePiggyBankConfig() const {
  if (!piggyBankPayerTierConfig) return nullptr;
  const auto& track = piggyBankPayerTierConfig->piggyBankConfigsTrack;
  // The empty test protects `size() - 1` below, which would wrap around on an unsigned zero. A
  // negative index means no bank; cast to size_t it would otherwise turn huge and select the last
  // one.
  if (track.empty() || _piggyBankMemoryState->activeConfigIndex < 0) return nullptr;
  // For example, index 5 on a track of 3 gives min(5, 2) = 2.
  return track[std::min<std::size_t>(_piggyBankMemoryState->activeConfigIndex, track.size() - 1)];
}

const PiggyBankStage* PiggyBankPayerTierController::GetPiggyBankStage() const {
  return GetPiggyBankStageConfigFor(_piggyBankMemoryState->accumulatedCoins);
}

const PiggyBankStage* PiggyBankPayerTierController::GetPiggyBankStageConfigFor(
    int targetCoins) const {
  const auto bank = GetActivePiggyBankConfig();
  if (!bank) return nullptr;
  const PiggyBankStage* found = nullptr;
  for (const auto& stage : bank->piggyBankStageConfigs) {
    // Relies on ascending stages. With stages at 0, 50 and 100, a total of 70 passes 0 and 50,
    // stops at 100 and yields the 50 entry. A total below the first stage yields null.
    if (stage.requiredCoins > targetCoins) break;
    // Points into the config's own vector, so it is valid only while that config lives and its
    // stages are not changed.
    found = &stage;
  }
  return found;
}

int PiggyBankPayerTierController::GetCoinsRequiredFor(PiggyBankCompletionStage targetStage) const {
  const auto bank = GetActivePiggyBankConfig();
  if (!bank) return -1;
  for (const auto& stage : bank->piggyBankStageConfigs)
    if (stage.stageConfig && stage.stageConfig->piggyBankCompletionStage == targetStage)
      return stage.requiredCoins;
  return -1;
}

int PiggyBankPayerTierController::GetMaximumPossibleCoins() const {
  return GetCoinsRequiredFor(PiggyBankCompletionStage::Full);
}

int PiggyBankPayerTierController::CalculateCoins(int coins) const {
  const float multiplier =
      piggyBankPayerTierConfig ? piggyBankPayerTierConfig->coinMultiplier : 1.f;
  // Single precision, then to the nearest with halves to even, as the configuration expects.
  const float share = multiplier * static_cast<float>(coins);
  // With a multiplier of 0.5, 5 coins give 2.5 and so 2, while 7 coins give 3.5 and so 4.
  // nearbyint follows the current rounding mode, which is ties to even by default.
  return static_cast<int>(std::nearbyint(share));
}

DateTime PiggyBankPayerTierController::GetStartDate() const {
  return _piggyBankMemoryState->GetStartDate();
}

DateTime PiggyBankPayerTierController::GetEndDate() const {
  return GetStartDate() + GetPiggyBankDuration();
}

TimeSpan PiggyBankPayerTierController::GetPiggyBankDuration() const {
  const auto bank = GetActivePiggyBankConfig();
  return bank ? bank->lifespan() : TimeSpan();
}

TimeSpan PiggyBankPayerTierController::GetCooldownTimeSpan() const {
  return piggyBankPayerTierConfig ? piggyBankPayerTierConfig->cooldownPeriod() : TimeSpan();
}

PiggyBankPayerTierState PiggyBankPayerTierController::GetPiggyBankPayerTierState(
    DateTime utcNow) const {
  // The end is tested first, because a time past the end is also past the start. With no bank the
  // duration is zero, so the state goes from OnCooldown to Expired without InProgress.
  if (utcNow >= GetEndDate()) return PiggyBankPayerTierState::Expired;
  if (utcNow >= GetStartDate()) return PiggyBankPayerTierState::InProgress;
  return PiggyBankPayerTierState::OnCooldown;
}

Shared<Product> PiggyBankPayerTierController::GetPiggyBankProduct(
    const Shared<Store>& store) const {
  const auto bank = GetActivePiggyBankConfig();
  if (!store || !bank) return nullptr;
  return store->GetProductInstanceIfAvailable(bank->productConfig);
}

void PiggyBankPayerTierController::AdvancePiggyBankTrack(int delta) {
  const int length =
      piggyBankPayerTierConfig ? std::ssize(piggyBankPayerTierConfig->piggyBankConfigsTrack) : 0;
  const int next = _piggyBankMemoryState->activeConfigIndex + std::max(0, delta);
  // On a track of 3, moving on by 1 from index 2 gives 3, clamped back to 2, so the last bank
  // repeats. The inner max keeps the upper bound at 0 for an empty track, as clamp needs bounds in
  // order.
  _piggyBankMemoryState->activeConfigIndex = std::clamp(next, 0, std::max(0, length - 1));
}

void PiggyBankPayerTierController::ResetPiggyBankTrack() {
  _piggyBankMemoryState->activeConfigIndex = 0;
}

}  // namespace quillmoor
