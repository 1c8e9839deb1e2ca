/*
 * Asks for the debug tools once, in Awake, so _destroyGameObject must already hold its value when
 * that call comes.
 */
#include "game/debug/console/DebugBehavior.h"

#include "engine/reflect/Describe.h"
#include "platform/device/Device.h"

namespace quillmoor {

ENGINE_DESCRIBE(DebugBehavior) { ENGINE_FIELDS(_destroyGameObject); }

void DebugBehavior::Awake() {
  if (platform::Device::DebugToolsEnabled()) return;
  if (_destroyGameObject) {
    Destroy(sceneObject);
  } else {
    Destroy(Ref<Component>(this));
  }
}

}  // namespace quillmoor
