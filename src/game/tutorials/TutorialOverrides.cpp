/*
 * Swaps the content of one tutorial trigger for that of a replacement when both its id and its
 * kind match, and leaves it untouched otherwise.
 */
#include "game/tutorials/TutorialOverrides.h"

#include "engine/reflect/Describe.h"
#include "game/tutorials/TutorialTrigger.h"

namespace quillmoor {

QUILLMOOR_OVERRIDE_KIND(TutorialABTestOverrideData, "TutorialTrigger", triggerIdToOverride,
                        triggerOverride)

void TutorialABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto trigger = data.As<TutorialTrigger>();
  if (!triggerOverride || trigger->triggerId != triggerIdToOverride ||
      trigger->triggerType != triggerOverride->triggerType)
    return;
  trigger->enabled = triggerOverride->enabled;
  trigger->triggerId = triggerOverride->triggerId;
  // `isRepeatable` is not copied, so the trigger keeps its own.
  trigger->tutorialData = triggerOverride->tutorialData;
}

}  // namespace quillmoor
