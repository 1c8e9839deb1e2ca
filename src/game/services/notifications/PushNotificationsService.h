#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Schedules local notifications and receives push messages.
class PushNotificationsService : public Component {
  ENGINE_TYPE(PushNotificationsService, Component)

 public:
  bool ShouldShowPushNotificationsPopup() const {
    NotBuiltYet("services");
    return false;
  }
  bool notificationsEnabled() const {
    NotBuiltYet("services");
    return true;
  }
  void AcceptPushNotifications() {}
  void Init() { NotBuiltYet("services"); }
};

}  // namespace quillmoor
