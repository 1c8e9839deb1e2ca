/*
 * Registers the estate settings for reflection and turns the text of the warning window into a
 * time span when it is first asked for.
 */
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"

#include "engine/reflect/Describe.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaDecoServiceConfig) {
  ENGINE_FIELDS(vastmarkEstateRequiredLevel, vastmarkEstateMinDownloadLevel,
                _minimumWarningTimeSpan, storefrontSortingTechnique,
                NewDecosAnnouncementPushNotificationMessage, ExpiringWarningPushNotificationMessage,
                introMomentPopupInfoConfig, promoPopupInfoConfig, keepGoingPopupLevels,
                purchaseAnimationDelayInSeconds, holdBeforeScrollDelayInSeconds,
                decoSetCompleteCelebrationReference);
}

std::optional<TimeSpan> MetaDecoServiceConfig::minimumWarningTimeSpan() {
  // Only a successful parse is kept. While the text does not parse, the cache stays empty and each
  // call tries again; after a success, a later change of the text has no effect.
  if (!_cachedMinimumWarningTimeSpan)
    _cachedMinimumWarningTimeSpan = TimeSpan::TryParse(_minimumWarningTimeSpan);
  return _cachedMinimumWarningTimeSpan;
}

}  // namespace quillmoor
