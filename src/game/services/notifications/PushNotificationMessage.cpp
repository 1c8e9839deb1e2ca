/*
 * Registers a message's text keys and channel name with the engine's reflection.
 */
#include "game/services/notifications/PushNotificationMessage.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PushNotificationMessage) { ENGINE_FIELDS(title, body, channel); }

}  // namespace quillmoor
