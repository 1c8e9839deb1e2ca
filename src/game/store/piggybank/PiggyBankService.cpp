#include "game/store/piggybank/PiggyBankService.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PiggyBankServiceConfig) {
  ENGINE_FIELDS(isServiceEnabled, minimumRequiredPlayerLevel, piggyBankTimerId,
                timesToAutoSurfacePopup, popupInfoConfig, iconBadgeConfig,
                piggyBankBadgeDisplaySide, piggyBankPopupMainWindowAssetReference,
                piggyBankInfoWindowPopupAssetReference, piggyBankBadgeAssetReference,
                piggyBankCollectMatch3InnerWindowAssetReference, purchaseSuccessMessageLocKey,
                piggyBankInstructionsLocKey, notificationWarningTime,
                piggyBankPushNotificationMessage, purchaseReason, coinGainReason);
}

PiggyBankService::PiggyBankService(Shared<PiggyBankServiceConfig> piggyBankServiceConfig,
                                   Shared<PiggyBankMemoryCardRecord> piggyBankMemoryState,
                                   Shared<TimeService> timeService, Shared<Store> store,
                                   Shared<RewardService> rewardService,
                                   Shared<save::AbstractProgression> abstractProgression,
                                   Shared<save::User> userData, Action<> saveGameAction)
    : _piggyBankServiceConfig(std::move(piggyBankServiceConfig)),
      _piggyBankMemoryState(std::move(piggyBankMemoryState)),
      _timeService(std::move(timeService)),
      _store(std::move(store)),
      _rewardService(std::move(rewardService)),
      _abstractProgression(std::move(abstractProgression)),
      _userData(std::move(userData)),
      _saveGameAction(std::move(saveGameAction)) {
  // The payer tiers and the bank's timer start from the saved state.
  NotBuiltYet("store");
}

}  // namespace quillmoor
