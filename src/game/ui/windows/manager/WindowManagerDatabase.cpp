/*
 * Describes the window database to the reflection system, field by field, and lets an animation
 * fetch its clip on demand.
 */
#include "game/ui/windows/manager/WindowManagerDatabase.h"

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(GUIAnimation) {
  ENGINE_FIELDS(animationContext, delay, duration, windowId, animationClipResourcesPath);
}

ENGINE_DESCRIBE(WindowData) {
  ENGINE_FIELDS(windowId, windowType, prefabPath, animations, connections, level, cantGoBack,
                clearHistory, resetAtHide, specificPreload, priority, canBeDismissed,
                allowedWindows, forbiddenWindows, NavigationQueueAction, effect);
}

ENGINE_DESCRIBE(WindowManagerDatabase) { ENGINE_FIELDS(windowsData); }

void GUIAnimation::Load() {
  if (isLoaded()) return;
  // The clip may arrive later: isLoaded() turns true only once this callback has stored it.
  Assets::Load<AnimationClip>(animationClipResourcesPath)
      .Then(this, [this](Shared<AnimationClip> clip) { animation = clip; });
}

// Joins context and window: Entry with windowId "None" gives "Entry_None".
std::string GUIAnimation::GetGUIAnimationName() const {
  return EnumName(animationContext) + "_" + windowId;
}

}  // namespace quillmoor
