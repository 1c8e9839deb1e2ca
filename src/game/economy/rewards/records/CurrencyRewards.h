/*
 * Defines the rewards that are a number of one thing, and the debit that takes coins.
 * `QuantityRewardData` holds the number and, where the subclass allows it, lets `Deserialize`
 * replace it from a backend item. The subclasses settle the type, the analytics id and the display
 * order: lives come first at 0, then coins at 1, stars at 2 and rewards with the default at 3.
 */
#pragma once

#include "game/economy/rewards/RewardData.h"

namespace quillmoor {

/// A reward of so many of one thing.
class QuantityRewardData : public RewardData {
  ENGINE_TYPE(QuantityRewardData, RewardData)

 public:
  int GetRewardCount() const override { return quantity; }

  // The star, life, boost and debit processors read this field directly, so overriding
  // `GetRewardCount` alone would change what is shown but not what they grant.
  int quantity = 0;

 protected:
  /// Whether a backend item may set the quantity.
  virtual bool HasCustomQuantity() const { return true; }
  void ApplyParameters(const Parameters& parameters) override;
};

class CoinRewardData : public QuantityRewardData {
  ENGINE_TYPE(CoinRewardData, QuantityRewardData)

 public:
  TransactionType GetTransactionType() const override { return TransactionType::Coin; }
  std::string GetZuraResourceId() const override { return "coins"; }
  int GetDisplayOrder() const override { return 1; }
};

/// As many coins as were bought with the piggy bank.
class PiggyBankCoinRewardData : public CoinRewardData {
  ENGINE_TYPE(PiggyBankCoinRewardData, CoinRewardData)

 public:
  // The coin processor takes its number from this method and not from `quantity`, so the inherited
  // type `Coin` is enough to have the right amount granted.
  int GetRewardCount() const override;
};

class StarRewardData : public QuantityRewardData {
  ENGINE_TYPE(StarRewardData, QuantityRewardData)

 public:
  TransactionType GetTransactionType() const override { return TransactionType::Star; }
  std::string GetZuraResourceId() const override { return "snowflakes"; }
  int GetDisplayOrder() const override { return 2; }
};

/// Lives, which may go over the maximum.
class LifeRewardData : public QuantityRewardData {
  ENGINE_TYPE(LifeRewardData, QuantityRewardData)

 public:
  TransactionType GetTransactionType() const override { return TransactionType::Life; }
  std::string GetZuraResourceId() const override { return "lives"; }
  int GetDisplayOrder() const override { return 0; }

 protected:
  // A backend item cannot change the number of lives; the asset's own quantity stands.
  bool HasCustomQuantity() const override { return false; }
};

/// Takes `quantity` coins.
class CoinDebitTransactionData : public QuantityRewardData {
  ENGINE_TYPE(CoinDebitTransactionData, QuantityRewardData)

 public:
  // The quantity of a debit is positive: 50 takes 50 coins, and a negative number is refused by
  // the processor.
  TransactionType GetTransactionType() const override {
    return TransactionType::CoinDebitTransaction;
  }

 protected:
  bool HasCustomQuantity() const override { return false; }
};

}  // namespace quillmoor
