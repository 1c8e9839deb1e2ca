#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A message that slides in over the level for a while.
class ToasterNotification : public Component {
  ENGINE_TYPE(ToasterNotification, Component)

 public:
  void SendToasterNotification(const std::string& locToken, float timeToDisplay,
                               Shared<Sprite> awardSprite = nullptr,
                               bool showAwardBackground = true);
  void NotificationExit();

 private:
  Ref<Text> _notificationText;
  Ref<Animator> _animator;
  Ref<Image> _prizeImageBackground, _awardImage;
};

}  // namespace quillmoor
