#pragma once

#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace platform {

/// The phone's notifications that the app schedules itself. On a desktop the pending ones are
/// kept in "device/notifications.json" of the data folder, for a person or a test to read.
class LocalNotifications {
 public:
  struct Channel {
    std::string id, name, description;
  };
  struct Notification {
    std::string title, body, group;
    /// Held as local time once scheduled: a UTC time is converted, one without a zone relabelled.
    engine::DateTime deliveryTime;
  };

  /// Registers the channels; `Initialized` answers true from the next frame.
  static void Initialize(std::vector<Channel> channels);
  static bool Initialized();
  static const std::vector<Channel>& Channels();

  /// A time more than a minute past is dropped, as the phone would never show it.
  static void Schedule(Notification notification);
  static const std::vector<Notification>& Pending();
  static void CancelAllPending();
  /// Clears those on show; on a desktop none is ever on show.
  static void DismissAllDisplayed();

  static void Reset();
};

}  // namespace platform
