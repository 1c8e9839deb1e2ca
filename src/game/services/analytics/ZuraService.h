#pragma once

#include "game/Game.h"

namespace quillmoor {

class RewardData;
class ZuraTutorialStepData;

/// The game's analytics: one operation for each game event.
class ZuraService : public Object {
 public:
  void SendRewardBonusEvent(Shared<RewardData> reward, const std::string& reasonForBonus,
                            const std::string& subCategory = {},
                            const std::string& description = {}) {
    NotBuiltYet("services");
  }
  void SendGameInteractionEvent(const std::string& interactionType, const std::string& featureId,
                                const std::string& subFeatureId = {},
                                const std::string& description = {}) {
    NotBuiltYet("services");
  }
  // The economy.
  void SendUseBoostEvent(const std::string& resourceId) { NotBuiltYet("services"); }
  void SendInitialResourceBonusEvent(Shared<RewardData> reward) { NotBuiltYet("services"); }
  void SendCoinPurchaseEvent(const std::string& itemResourceId, int resourceAmount,
                             int itemFinalBalance, int coinAmount, const std::string& subCategory,
                             const std::string& description) {
    NotBuiltYet("services");
  }
  void SendEventCurrencyEarnedEvent(Shared<RewardData> reward) { NotBuiltYet("services"); }
  void SendEventUpdateProgressEvent(const std::string& eventId, float progress,
                                    const std::string& subCategory) {
    NotBuiltYet("services");
  }
  void SendEventSweepstakesTicketEarnedEvent(Shared<RewardData> progressReward,
                                             Shared<RewardData> ticketReward,
                                             const std::string& currencyToUse, int debitAmount,
                                             int totalTicketsEarned) {
    NotBuiltYet("services");
  }

  void SendMainMenuLoadingCompleteEvent() { NotBuiltYet("services"); }
  void SendAppInitEndEvent() { NotBuiltYet("services"); }
  void SendLevelWinBonusEvent(Shared<RewardData> /*reward*/) { NotBuiltYet("services"); }
  void SendAdsBonusMovesConsumedEvent(int /*count*/) { NotBuiltYet("services"); }
  void SendRoundStartEvent(int /*levelNumber*/, const std::string& /*screenContext*/) {
    NotBuiltYet("services");
  }
  void SendPreLevelAdsReceivedEvent(const std::string& /*location*/,
                                    const std::string& /*placement*/,
                                    const std::string& /*provider*/) {
    NotBuiltYet("services");
  }
  void AppInitialized() { NotBuiltYet("services"); }
  void SendGameTutorialEvent(Shared<ZuraTutorialStepData> /*stepData*/) { NotBuiltYet("services"); }
};

}  // namespace quillmoor
