/*
 * Gives lose conditions their shared steps: waiting for a settled board, reporting a loss unless
 * the level is won, and blocking the swap input. Subclasses decide through IsFailed when the units
 * have run out.
 */
#include "game/match3/levels/lose/AbstractLoseCondition.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractLoseCondition) {}
ENGINE_DESCRIBE(AbstractLoseConditionNivora) {}

bool AbstractLoseCondition::IsBoardSettled() const {
  return Match3Manager::Instance()->logic->IsBoardStable() && !IsLocked();
}

Routine AbstractLoseCondition::WaitForStableBoardCoroutine(Action<> onDone) {
  co_await Until([this] { return IsBoardSettled(); });
  if (onDone) onDone();
}

void AbstractLoseCondition::CheckLose() {
  if (IsFailed() && !_isWon) RaiseOnLoseChecked();
}

void AbstractLoseCondition::BlockInput(bool block) {
  // Repeating the same state returns early, so the input is disabled at most once per release.
  // OnDestroy also comes here, possibly after the manager is gone.
  if (std::exchange(_hasBlockedInput, block) == block || !Match3Manager::IsInstanceValid()) return;
  const Ref<AbstractTileSwitchInput> input = Match3Manager::Instance()->tileSwitchInput;
  if (!input) return;
  if (block) {
    input->DisableInput(this);
  } else {
    input->EnableInput(this);
  }
}

}  // namespace quillmoor
