#pragma once

#include "engine/assets/Assets.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class Product;
class ProductConfig;
class Store;
struct PiggyBankMemoryCardRecord;

enum class PiggyBankCompletionStage { NotEnough, Enough, Full };
enum class PiggyBankPayerTierState { InProgress, Expired, OnCooldown };
enum class PiggyBankStageViewComponent { Pig, Pillow, Background, PigAndPillowComb };

struct PiggyBankAuxiliary {
  static bool CanOpen(PiggyBankCompletionStage stage) {
    return stage != PiggyBankCompletionStage::NotEnough;
  }
  static bool IsFull(PiggyBankCompletionStage stage) {
    return stage == PiggyBankCompletionStage::Full;
  }
};

/// How one stage of a bank looks and reads.
class PiggyBankStageConfig : public Asset {
  ENGINE_TYPE(PiggyBankStageConfig, Asset)

 public:
  PiggyBankCompletionStage piggyBankCompletionStage = PiggyBankCompletionStage::NotEnough;
  bool displayProgressionMeter = true;
  /// Formatted with the coins that the bank needs to be opened.
  std::string progressionText;
  OrderedMap<PiggyBankStageViewComponent, AssetReferenceQuillmoorSprite>
      piggyBankStageViewComponentsConfiguration;
};

/// The stage that a bank is in from so many coins on.
struct PiggyBankStage {
  ENGINE_STRUCT(PiggyBankStage)
  int requiredCoins = 0;
  Shared<PiggyBankStageConfig> stageConfig;
};

/// One bank: how long it lasts, the product that buys it, and its stages in ascending order.
class PiggyBankConfig : public Asset {
  ENGINE_TYPE(PiggyBankConfig, Asset)

 public:
  /// Read again at every call.
  TimeSpan lifespan() const { return TimeSpan::Parse(_lifespan); }
  void OverrideLifespanString(std::string text) { _lifespan = std::move(text); }

  Shared<ProductConfig> productConfig;
  std::vector<PiggyBankStage> piggyBankStageConfigs;

 private:
  std::string _lifespan;
};

/// The banks for the players whose average purchase is at least its minimum.
class PiggyBankPayerTierConfig : public Asset {
  ENGINE_TYPE(PiggyBankPayerTierConfig, Asset)

 public:
  TimeSpan cooldownPeriod() const { return TimeSpan::Parse(_cooldownPeriod); }
  void OverrideCooldownPeriod(std::string text) { _cooldownPeriod = std::move(text); }

  int userAverageTransactionPriceMinimum = 0;  ///< US cents; decides the tier.
  int userAverageTransactionPriceMaximum = 0;  ///< US cents; only reported.
  float coinMultiplier = 1;                    ///< The share of a level's coins that is saved.
  /// In the order the player meets them; each purchase moves one bank on.
  std::vector<Shared<PiggyBankConfig>> piggyBankConfigsTrack;

 private:
  std::string _cooldownPeriod;
};

/// Answers for the bank in force, from the saved state: its stage, capacity, dates and product.
class PiggyBankPayerTierController : public Object {
 public:
  explicit PiggyBankPayerTierController(Shared<PiggyBankMemoryCardRecord> piggyBankMemoryState)
      : _piggyBankMemoryState(std::move(piggyBankMemoryState)) {}

  void SetPiggyBankPayerTierConfig(Shared<PiggyBankPayerTierConfig> tier) {
    piggyBankPayerTierConfig = std::move(tier);
  }

  /// A position beyond a shorter track (after a change of tier) reads as its last bank.
  Shared<PiggyBankConfig> GetActivePiggyBankConfig() const;
  /// The stage entries themselves, so that two totals in one stage give the same one.
  const PiggyBankStage* GetPiggyBankStage() const;
  const PiggyBankStage* GetPiggyBankStageConfigFor(int targetCoins) const;
  /// -1 when the bank has no such stage.
  int GetCoinsRequiredFor(PiggyBankCompletionStage targetStage) const;
  int GetMaximumPossibleCoins() const;
  /// The bank's share of a level's coins, rounded to the nearest, ties to even.
  int CalculateCoins(int coins) const;
  DateTime GetStartDate() const;
  DateTime GetEndDate() const;
  TimeSpan GetPiggyBankDuration() const;
  TimeSpan GetCooldownTimeSpan() const;
  PiggyBankPayerTierState GetPiggyBankPayerTierState(DateTime utcNow) const;
  Shared<Product> GetPiggyBankProduct(const Shared<Store>& store) const;
  void AdvancePiggyBankTrack(int delta);
  void ResetPiggyBankTrack();

  Shared<PiggyBankPayerTierConfig> piggyBankPayerTierConfig;

 private:
  Shared<PiggyBankMemoryCardRecord> _piggyBankMemoryState;
};

}  // namespace quillmoor
