#include "game/services/notifications/PushNotificationsService.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PushNotificationsService) {}

}  // namespace quillmoor
