/*
 * Hands goals placed in the level's layout over to the active board. Awake only subscribes; the
 * move waits for OnLevelPreLoaded, since it needs the board and its MultipleWinConditions to
 * exist.
 */
#include "game/match3/levels/goals/special/LayoutGoals.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"

namespace quillmoor {

ENGINE_DESCRIBE(LayoutGoals) {}

void LayoutGoals::Awake() { Match3Logic::OnLevelPreLoaded.Add(this, &Self::AttachGoals); }

void LayoutGoals::AttachGoals() {
  const auto root =
      Match3Manager::Instance()->ActiveBoard()->GetComponentInChildren<MultipleWinConditions>(
          Inactive::Include);
  for (const auto& goal : GetComponentsInChildren<AbstractWinCondition>()) {
    // The goal needs both steps: one puts it below the root in the scene, the other enters it in
    // the root's list.
    goal->transform->SetParent(root->transform, false);
    root->winConditionsList.push_back(goal);
  }
}

}  // namespace quillmoor
