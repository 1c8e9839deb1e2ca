/*
 * Counts show and hide requests and keeps the object active while the count is above zero.
 */
#include "game/ui/hud/panels/GameObjectActiveStateTracker.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(GameObjectActiveStateTracker) { ENGINE_FIELDS(_maxStateCount, _activeState); }

void GameObjectActiveStateTracker::SetActive(bool isActive) {
  if (isStateLocked) return;
  // There is no lower limit: from 1, two hides give -1, and it then takes two shows to bring the
  // object back.
  _activeState += isActive ? 1 : -1;
  UpdateActiveStatus();
}

void GameObjectActiveStateTracker::ForceState(bool isActive) {
  // Unlocks as well, so a caller that wants the forced state held sets isStateLocked afterwards.
  isStateLocked = false;
  _activeState = isActive ? 1 : 0;
  UpdateActiveStatus();
}

void GameObjectActiveStateTracker::UpdateActiveStatus() {
  if (_maxStateCount >= 0) _activeState = std::min(_activeState, _maxStateCount);
  sceneObject->SetActive(_activeState > 0);
}

}  // namespace quillmoor
