/*
 * Describes the fields of a gift and of the gift list to the engine's reflection; a new field
 * needs an entry here to be included.
 */
#include "game/economy/gifts/GiftConfig.h"

#include "engine/reflect/Describe.h"
#include "game/economy/rewards/RewardData.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(GiftConfig) {
  ENGINE_FIELDS(unlockLevel, giftId, giftHeader, giftBody, popupInfoConfig, giftSprite,
                giftPushNotificationMessage, reasonForReward, giftTimeConstraint, giftRewardData);
}
ENGINE_DESCRIBE(GiftConfigList) { ENGINE_FIELDS(giftConfigs); }

}  // namespace quillmoor
