#pragma once

#include "game/economy/rewards/RewardData.h"

namespace quillmoor {

/// Something that one live event counts.
class EventRewardData : public RewardData {
  ENGINE_TYPE(EventRewardData, RewardData)

 public:
  /// Also the id of its currency in the wallet.
  std::string zuraId() const { return eventId + _inventorySuffix; }
  const std::string& inventorySuffix() const { return _inventorySuffix; }
  const std::string& reasonForBonus() const { return _reasonForBonus; }
  std::string GetZuraResourceId() const override { return zuraId(); }
  std::optional<RewardResource> GetZuraResource() const override;

  std::string eventId;  ///< Written by the event that loads it.

 private:
  std::string _inventorySuffix;
  std::string _reasonForBonus;
};

/// The currency of an event that takes part in levels.
class EventMatch3CurrencyRewardData : public EventRewardData {
  ENGINE_TYPE(EventMatch3CurrencyRewardData, EventRewardData)
};

/// As much progress as the level just played has made for the event.
class EventMatch3ProgressRewardData : public EventMatch3CurrencyRewardData {
  ENGINE_TYPE(EventMatch3ProgressRewardData, EventMatch3CurrencyRewardData)

 public:
  TransactionType GetTransactionType() const override {
    return TransactionType::EventMatch3Progress;
  }
  int GetRewardCount() const override;
};

/// A ticket for a draw. The event counts them; granting one only reports it.
class EventSweepstakesTicketRewardData : public EventRewardData {
  ENGINE_TYPE(EventSweepstakesTicketRewardData, EventRewardData)

 public:
  TransactionType GetTransactionType() const override {
    return TransactionType::EventSweepstakesTicket;
  }
  int GetRewardCount() const override { return 1; }
};

/// The backend's word that the player has won a draw.
class GrantSweepstakesWinnerRewardData : public RewardData {
  ENGINE_TYPE(GrantSweepstakesWinnerRewardData, RewardData)

 public:
  static constexpr char EVENT_ID_KEY[] = "eventId";

  TransactionType GetTransactionType() const override { return _transactionType; }
  int GetRewardCount() const override { return 0; }

  std::string eventId;

 protected:
  void ApplyParameters(const Parameters& parameters) override {
    eventId = parameters.GetOr(EVENT_ID_KEY, eventId);
  }

 private:
  TransactionType _transactionType = TransactionType::SweepstakesWinner;
};

}  // namespace quillmoor
