/*
 * Shows a translated message, with an optional award picture, by opening an animator and closing
 * it again after a delay.
 */
#include "game/ui/hud/panels/ToasterNotification.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(ToasterNotification) {
  ENGINE_FIELDS(_notificationText, _animator, _prizeImageBackground, _awardImage);
}

void ToasterNotification::SendToasterNotification(const std::string& locToken, float timeToDisplay,
                                                  Shared<Sprite> awardSprite,
                                                  bool showAwardBackground) {
  // Without a sprite the background's whole object is hidden; showAwardBackground switches only
  // the Image component on that object.
  _prizeImageBackground->sceneObject->SetActive(bool(awardSprite));
  _prizeImageBackground->SetEnabled(showAwardBackground);
  if (awardSprite) _awardImage->sprite = std::move(awardSprite);
  _notificationText->SetText(Localized(locToken));
  _animator->SetBool("open", true);
  // Unscaled time lets the message close even while the game's time scale is zero.
  tween::DelayedCall(this, timeToDisplay, [this] { NotificationExit(); }).Unscaled();
}

void ToasterNotification::NotificationExit() { _animator->SetBool("open", false); }

}  // namespace quillmoor
