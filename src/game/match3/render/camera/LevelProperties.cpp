/*
 * Finds a level's win and lose conditions in its object's hierarchy and keeps them in reflected
 * fields.
 */
#include "game/match3/render/camera/LevelProperties.h"

#include "engine/reflect/Describe.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"

namespace quillmoor {

ENGINE_DESCRIBE(LevelProperties) { ENGINE_FIELDS(winConditions, loseConditions, targetGameScene); }

bool LevelProperties::TryWinConditionsSetup() {
  // Inactive objects are searched too. A failed search also clears the reference that was held
  // before.
  winConditions = GetComponentInChildren<AbstractWinCondition>(Inactive::Include);
  return bool(winConditions);
}

bool LevelProperties::TryLoseConditionsSetup() {
  loseConditions = GetComponentInChildren<AbstractLoseCondition>(Inactive::Include);
  return bool(loseConditions);
}

}  // namespace quillmoor
