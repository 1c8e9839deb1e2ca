#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"
#include "game/services/notifications/PushNotificationMessage.h"
#include "game/startup/time/TimeConstraint.h"

namespace quillmoor {

class PopupInfoConfig;

/// A present that is given once, within a period and from a level on.
class GiftConfig : public Asset {
  ENGINE_TYPE(GiftConfig, Asset)

 public:
  int unlockLevel = 0;  ///< A level index.
  std::string giftId;
  std::string giftHeader, giftBody;  ///< Text keys.
  Shared<PopupInfoConfig> popupInfoConfig;
  AssetReference giftSprite;
  /// Without one, the header and the body announce it.
  std::optional<PushNotificationMessage> giftPushNotificationMessage;
  std::string reasonForReward;
  TimeConstraint giftTimeConstraint;
  Shared<RewardData> giftRewardData;
};

/// Of several gifts that are due, the earlier comes first.
class GiftConfigList : public Asset {
  ENGINE_TYPE(GiftConfigList, Asset)

 public:
  std::vector<Shared<GiftConfig>> giftConfigs;
};

}  // namespace quillmoor
