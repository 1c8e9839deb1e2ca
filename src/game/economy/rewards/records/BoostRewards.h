/*
 * Defines the rewards that give boosts. A counted boost class is just a constructor that passes a
 * `Kind` to `BoostRewardData`, which answers from it for the type, the ids and the custom
 * quantity, while the number itself comes from `QuantityRewardData`. That lets one processor
 * function serve them all. The advertisement reward stands apart: it derives from `RewardData`
 * directly and carries a boost config in place of an id and a quantity.
 */
#pragma once

#include "game/economy/rewards/records/CurrencyRewards.h"

namespace quillmoor {

/// So many boosts of one kind.
class BoostRewardData : public QuantityRewardData {
  ENGINE_TYPE(BoostRewardData, QuantityRewardData)

 public:
  /// What sets one class of boost reward apart.
  struct Kind {
    // Selects the processor, so a new kind also needs its type registered before it can be
    // granted.
    TransactionType type;
    // The key under which the inventory adds the boost. It need not resemble the class name: the
    // hammer's is "IcePick".
    const char* boostId;
    // The id for analytics, separate from `boostId`. Both are turned into a `std::string` when
    // asked for, so neither may be null.
    const char* zuraResourceId;
    // When false, `Deserialize` ignores a quantity from the backend and the one stored in the
    // asset stands. Kinds that leave it out of their braces accept one.
    bool hasCustomQuantity = true;
  };

  TransactionType GetTransactionType() const override { return _kind.type; }
  std::string GetZuraResourceId() const override { return _kind.zuraResourceId; }
  std::string boostId() const { return _kind.boostId; }

 protected:
  // Protected, so the kind comes from a subclass's constructor; `_kind` is private and has no
  // setter.
  explicit BoostRewardData(Kind kind) : _kind(kind) {}
  bool HasCustomQuantity() const override { return _kind.hasCustomQuantity; }

 private:
  Kind _kind;
};

class BombPlusLineClearRewardData : public BoostRewardData {
  ENGINE_TYPE(BombPlusLineClearRewardData, BoostRewardData)

 public:
  BombPlusLineClearRewardData()
      : Base({TransactionType::BombPlusLineClear, "BombAndLineClear", "lineclear_blast"}) {}
};

class RainbowRewardData : public BoostRewardData {
  ENGINE_TYPE(RainbowRewardData, BoostRewardData)

 public:
  RainbowRewardData() : Base({TransactionType::Rainbow, "Rainbow", "rainbow"}) {}
};

class CharacterPowerupRewardData : public BoostRewardData {
  ENGINE_TYPE(CharacterPowerupRewardData, BoostRewardData)

 public:
  // The final false turns off the backend's quantity: an item with "customQuantity" of 5 leaves
  // this reward's number as it was.
  CharacterPowerupRewardData()
      : Base({TransactionType::CharacterPowerup, "CharacterPowerUp", "character_pu_charge",
              false}) {}
};

class HammerRewardData : public BoostRewardData {
  ENGINE_TYPE(HammerRewardData, BoostRewardData)

 public:
  HammerRewardData() : Base({TransactionType::Hammer, "IcePick", "hammer"}) {}
};

class CrossHammerRewardData : public BoostRewardData {
  ENGINE_TYPE(CrossHammerRewardData, BoostRewardData)

 public:
  CrossHammerRewardData() : Base({TransactionType::CrossHammer, "CrossClear", "cross_hammer"}) {}
};

class DoubleButterflyRewardData : public BoostRewardData {
  ENGINE_TYPE(DoubleButterflyRewardData, BoostRewardData)

 public:
  DoubleButterflyRewardData()
      : Base({TransactionType::DoubleButterfly, "DoubleButterfly", "double_butterfly"}) {}
};

class ColorCollectorRewardData : public BoostRewardData {
  ENGINE_TYPE(ColorCollectorRewardData, BoostRewardData)

 public:
  ColorCollectorRewardData()
      : Base({TransactionType::ColorCollector, "ColorClear", "colorbomb_hammer", false}) {}
};

class ExtraMovesRewardData : public BoostRewardData {
  ENGINE_TYPE(ExtraMovesRewardData, BoostRewardData)

 public:
  // Takes its number from the asset alone, like the other kinds that end in false.
  ExtraMovesRewardData() : Base({TransactionType::ExtraMoves, "ExtraMoves", "", false}) {}
};

/// A boost for the next level only, earned by watching an advertisement.
class PreLevelAdsRewardData : public RewardData {
  ENGINE_TYPE(PreLevelAdsRewardData, RewardData)

 public:
  TransactionType GetTransactionType() const override { return TransactionType::PreLevelAdBoost; }
  // There is no quantity field, and the inherited `ApplyParameters` does nothing, so a backend
  // item cannot change this count.
  int GetRewardCount() const override { return 1; }

  Shared<InGameBoostConfig> inGameBoostConfigPrize;
};

}  // namespace quillmoor
