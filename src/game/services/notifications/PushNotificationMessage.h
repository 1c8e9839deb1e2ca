#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The channels of the game's notifications; a value's name is its channel's id.
enum class PushNotificationChannel { MainChannel, LivesRefilled, Events };

/// What a notification says, as text keys, and the channel it is sent on.
struct PushNotificationMessage {
  ENGINE_STRUCT(PushNotificationMessage)
  std::string title, body;
  std::string channel = "MainChannel";  ///< The name of a `PushNotificationChannel`.
};

}  // namespace quillmoor
