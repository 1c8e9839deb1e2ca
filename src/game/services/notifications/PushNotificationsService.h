#pragma once

#include "engine/time/DateTime.h"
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
  /// A local notification at a time; a later one of the same transmitter and time replaces it.
  void SchedulePushNotification(const std::string& /*transmitterId*/,
                                const std::string& /*titleKey*/, const std::string& /*bodyKey*/,
                                DateTime /*when*/) {
    NotBuiltYet("services");
  }
};

}  // namespace quillmoor
