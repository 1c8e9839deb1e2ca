/*
 * Applies the transactions that act on a match-3 level: buying more moves for one about to be
 * lost, and adding a boost earned from an advertisement. An extension is charged first through a
 * nested payment, then the level is checked again, and only then does `ResumeLevel` change it. If
 * the level ended meanwhile, the coins go back and the purchase counts as refused.
 */
#include "game/config/extenders/StackedExtenderOffer.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardProcessor.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/BoostRewards.h"
#include "game/economy/rewards/records/CoinPayments.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

namespace {

// `ResumeLevel` relies on these three instances, so this has to hold right before it is called,
// with no wait in between.
bool IsLevelRunning() {
  return Match3Manager::IsInstanceValid() && BlackBoard::IsInstanceValid() &&
         GameManager::IsInstanceValid();
}

BlackBoard::Boosts ExtenderBoosts(const StackedExtenderOffer& offer) {
  BlackBoard::Boosts boosts;
  for (const Shared<InGameBoostConfig>& boost : offer.offerBoosts) {
    // Cloned so that the prefix stays off the shared config, where it would pile up with repeated
    // purchases. A boost type "Rainbow" becomes "EXTENDER_Rainbow" in the copy, and null entries
    // are skipped.
    if (boost) boosts.emplace_back(boost->Clone())->boostType = "EXTENDER_" + boost->boostType;
  }
  return boosts;
}

void ResumeLevel(const StackedExtenderOffer& offer, const std::string& extenderTypeId) {
  const auto manager = Match3Manager::Instance();
  manager->LoseCondition()->GrantExtenderUnits(offer.offerMoves);
  // Analytics is optional here; without the service the level still resumes.
  if (const auto zura = Service::Get<ZuraService>()) {
    zura->SendCoinPurchaseEvent("moves", offer.offerMoves, offer.offerMoves, offer.offerAmount,
                                offer.zuraTierId, extenderTypeId);
  }
  // Replaces the earlier selection, so the boosts applied next are those of the offer and not the
  // ones the level began with.
  BlackBoard::Instance()->selectedBoosts = ExtenderBoosts(offer);
  GameManager::Instance()->characterSystem->ResetFromExtender();
  ++BlackBoard::Instance()->stackedExtenderLevel;
  // Comes last, after the moves, the boosts and the character system are set up for the state that
  // applies them.
  manager->logic->ChangeStateToApplyBoosts({{"IsFromExtender", true}});
}

Task<bool> ExtendLevel(Shared<ExtenderOfferTransactionData> purchase) {
  co_await NextFrame();
  if (!IsLevelRunning()) co_return false;
  const Shared<StackedExtenderOffer> offer = purchase->stackedExtenderOffer;
  const auto rewards = Service::Get<RewardService>();
  // A refused payment ends the purchase before anything in the level has changed.
  if (!co_await rewards->ConsumeReward(MakeShared<PayWithCoinsTransactionData>(offer->offerAmount),
                                       false))
    co_return false;
  if (!IsLevelRunning()) {
    // It ended in the frame that paying takes.
    Service::Get<InventoryService>()->AddCoins(offer->offerAmount);
    // The payment was already saved by its own `ConsumeReward`. The refund needs this save because
    // returning false makes the service skip the one for the purchase.
    GameManager::Instance()->SaveGame(true);
    co_return false;
  }
  ResumeLevel(*offer, purchase->extenderTypeId);
  co_return true;
}

Task<bool> SelectAdBoost(Shared<PreLevelAdsRewardData> reward) {
  co_await NextFrame();
  // Appended, so boosts selected earlier stay in the list.
  BlackBoard::Instance()->selectedBoosts.push_back(reward->inGameBoostConfigPrize);
  co_return true;
}

const RewardProcessor kProcessors[] = {
    {TransactionType::ExtenderOffer, ExtendLevel},
    {TransactionType::PreLevelAdBoost, SelectAdBoost},
};

}  // namespace

}  // namespace quillmoor
