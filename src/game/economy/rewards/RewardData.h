#pragma once

#include "game/economy/rewards/RewardsRendererDataConfig.h"

namespace quillmoor {

/// The backend's own settings of a reward item; the game only carries them.
class PlayFabRewardDataConfig : public Asset {
  ENGINE_TYPE(PlayFabRewardDataConfig, Asset)

 public:
  int UsageCount = 1;
  int UsagePeriodInMinutes = 0;
};

/// How analytics classes a reward that is not one of its standing resources.
struct RewardResource {
  enum class Class { SoftCurrency, Consumable, Durable };
  enum class Usage { Immediate, Deferrable };

  std::string id;
  Class resourceClass;
  Usage usage;
};

/// What one grant gives and how it is shown. The kinds are in records/.
class RewardData : public Asset, public ITransaction {
  ENGINE_TYPE(RewardData, Asset)

 public:
  using Parameters = OrderedMap<std::string, std::string>;

  static constexpr char CUSTOM_QUANTITY_SERIALIZED_PARAMETER[] = "customQuantity";

  virtual int GetRewardCount() const = 0;
  virtual std::string GetZuraResourceId() const { return {}; }
  virtual std::optional<RewardResource> GetZuraResource() const { return std::nullopt; }
  TransactionType GetTransactionType() const override { return TransactionType::None; }

  /// Rewards shown together sort by this, ascending.
  virtual int GetDisplayOrder() const { return 3; }
  virtual int GetNumParticlesToCreate() const { return GetRewardCount(); }
  /// "x 250", "1h 30m". Without an amount it is the reward's own.
  std::string GetFormattedQuantityString(std::optional<int> amount = std::nullopt) const {
    return FormatQuantity(amount ? *amount : GetRewardCount());
  }
  /// The same after the reward's inline sprite.
  virtual std::string GetAdvancedTextQuantityString() const;

  virtual std::string serializedQuantityParameterKey() const {
    return CUSTOM_QUANTITY_SERIALIZED_PARAMETER;
  }
  /// A copy with a backend item's parameters applied; the shared asset stays as it is. Throws
  /// `FormatError` for a quantity that is no whole number.
  [[nodiscard]] Shared<RewardData> Deserialize(const Parameters& parameters) const;

  Shared<RewardsRendererDataConfig> rewardRendererDataConfig;
  Shared<PlayFabRewardDataConfig> playFabRewardDataConfig;
  bool disabled = false;  ///< Left out of prize tracks.

 protected:
  virtual std::string FormatQuantity(int amount) const;
  virtual void ApplyParameters(const Parameters& parameters) {}
  /// Sets `quantity` from the entry `serializedQuantityParameterKey`, if there is one.
  void ReadQuantity(const Parameters& parameters, int& quantity) const;
};

/// What is granted instead of a decoration that the player already owns.
class ReplacementRewards : public Asset {
  ENGINE_TYPE(ReplacementRewards, Asset)

 public:
  struct Replacement {
    ENGINE_STRUCT(Replacement)
    Shared<RewardData> reward;
    Shared<RewardData> replacement;
  };

  OrderedMap<Shared<RewardData>, Shared<RewardData>> _replacementRewards() const;

 private:
  std::vector<Replacement> _replacementRewardsReferences;
};

}  // namespace quillmoor
