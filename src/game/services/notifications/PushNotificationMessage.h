#pragma once

#include "game/Game.h"

namespace quillmoor {

/// What a notification says, as text keys, and the channel it is sent on.
struct PushNotificationMessage {
  ENGINE_STRUCT(PushNotificationMessage)
  std::string title, body, channel;
};

}  // namespace quillmoor
