/*
 * Drives levels without a player, for debugging. Once the engine's state machine exists, the
 * component doubles the time scale and listens for state changes; each entry into play leads, one
 * frame later, to OnPlaying, where the subclasses win or restart.
 */
#include "game/match3/flow/debug/UnattendedPlay.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Settings.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {

ENGINE_DESCRIBE(UnattendedPlay) {}
ENGINE_DESCRIBE(AutoWin) {}
ENGINE_DESCRIBE(AutoReset) {}

void UnattendedPlay::Awake() {
  if (Settings::GetBool("debug.tools")) return;
  SetEnabled(false);
  Destroy(this);
}

Routine UnattendedPlay::FollowEngine() {
  co_await Until(
      [] { return Match3Manager::IsInstanceValid() && Match3Manager::Instance()->logic->fsm; });
  Time::SetScale(2);
  Match3Manager::Instance()->logic->fsm->OnStateChange.Add(this, &UnattendedPlay::Handle);
}

void UnattendedPlay::Handle(Shared<FSMState>, Shared<FSMState> newState) {
  if (newState != Match3Manager::Instance()->logic->playingGameState) return;
  // The start of a board reports the playing state twice, and is not over yet.
  StopAllRoutines();
  StartRoutine(ActNextFrame());
}

Routine UnattendedPlay::ActNextFrame() {
  co_await NextFrame();
  OnPlaying();
}

void AutoWin::Win() {
  Match3Manager::Instance()->logic->ChangeStateToWinGame();
  Time::SetScale(4);
}

void AutoReset::Restart() { KelvaneUtils::RestartMatch3Level(); }

}  // namespace quillmoor
