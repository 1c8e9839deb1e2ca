/*
 * Names the kinds of transaction and gives the interface through which a transaction reports its
 * kind. `RewardService` looks up a processor by that value, so a type without a registered
 * processor is refused.
 */
#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The numbers are stored in content and never change.
enum class TransactionType {
  // What a `RewardData` reports unless its class overrides `GetTransactionType`.
  None = 0,
  Coin = 1,
  Life = 2,
  Star = 3,
  Multi = 4,
  UnlimitedLives = 5,
  UnlimitedBoosts = 6,
  // This type and the next six, along with `ExtraMoves`, are boosts that share the function
  // `GrantBoosts`.
  BombPlusLineClear = 7,
  Rainbow = 8,
  CharacterPowerup = 9,
  Hammer = 10,
  CrossHammer = 11,
  DoubleButterfly = 12,
  ColorCollector = 13,
  Product = 14,
  GrantAdulthood = 15,
  Offer = 16,
  PayWithCoins = 17,
  ExtenderOffer = 18,
  EventMatch3Progress = 19,
  EventSweepstakesTicket = 20,
  SweepstakesWinner = 21,
  GrantChildhood = 22,
  CoinDebitTransaction = 23,
  ExtraMoves = 24,
  GrantMatch3Progress = 25,
  PreLevelAdBoost = 26,
  SweepstakesWinnerGrandPrize = 27,
  SweepstakesWinnerFirstPrize = 28,
  PremiumDeco = 29,
  JourneyLive = 30,
};

/// Anything that `RewardService` can grant.
class ITransaction {
 public:
  virtual ~ITransaction() = default;
  virtual TransactionType GetTransactionType() const = 0;
};

}  // namespace quillmoor
