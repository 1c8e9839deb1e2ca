/*
 * Describes the fields of both components and starts a countdown whenever a DisableOnTime is
 * enabled.
 */
#include "game/common/pools/Poolable.h"

#include "engine/reflect/Describe.h"
#include "game/common/extensions/MonobehaviorExtensions.h"

namespace quillmoor {

ENGINE_DESCRIBE(Poolable) { ENGINE_FIELDS(poolSize, actionWhenEmpty); }

ENGINE_DESCRIBE(DisableOnTime) { ENGINE_FIELDS(disableTime); }

void DisableOnTime::OnEnable() {
  // With disableTime at 5, an object enabled at second 10 is deactivated at second 15.
  MonobehaviorExtensions::ExecuteAfterSeconds(this, disableTime,
                                              [this] { sceneObject->SetActive(false); });
}

}  // namespace quillmoor
