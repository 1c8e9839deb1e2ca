#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/time/TimeSpan.h"
#include "game/Game.h"
#include "game/meta/decoration/model/DecoChoiceSupport.h"
#include "game/services/notifications/PushNotificationMessage.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class PopupInfoConfig;

/// How the estate mode is gated, warned about, promoted and timed.
class MetaDecoServiceConfig : public Asset {
  ENGINE_TYPE(MetaDecoServiceConfig, Asset)

 public:
  /// The warning window before a set ends; none while the text does not parse.
  std::optional<TimeSpan> minimumWarningTimeSpan();

  int vastmarkEstateRequiredLevel = 45;  ///< Also the id of the first estate tutorial trigger.
  int vastmarkEstateMinDownloadLevel = 0;
  DecoChoiceSortingTechnique storefrontSortingTechnique = DecoChoiceSortingTechnique::All;
  PushNotificationMessage NewDecosAnnouncementPushNotificationMessage;
  PushNotificationMessage ExpiringWarningPushNotificationMessage;
  Shared<PopupInfoConfig> introMomentPopupInfoConfig;
  Shared<PopupInfoConfig> promoPopupInfoConfig;
  std::vector<int> keepGoingPopupLevels{10, 25, 40};
  float purchaseAnimationDelayInSeconds = 1;
  float holdBeforeScrollDelayInSeconds = 0.25f;
  AssetReferenceGameObjectQuillmoor decoSetCompleteCelebrationReference;

 private:
  std::string _minimumWarningTimeSpan;
  std::optional<TimeSpan> _cachedMinimumWarningTimeSpan;
};

}  // namespace quillmoor
