/*
 * Counts down the moves of a level and looks for a loss after each one. A new move asks for a turn
 * lock; under it SpendMove takes one move off, unsettles the board logic, starts the settling
 * routine and gives the lock back. That routine waits for a stable board and then for the flier
 * count to reach zero before it calls CheckLose. The serializer reads the start count from JSON
 * and adds the component with it.
 */
#include "game/match3/levels/lose/LoseMoves.h"

#include "engine/reflect/Describe.h"
#include "game/config/tweaks/TweaksSystem.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/obstacles/symbols/BuriedSymbol.h"
#include "game/match3/obstacles/tray/AppleTray.h"

namespace quillmoor {

ENGINE_DESCRIBE(LoseMoves) { ENGINE_FIELDS(startMoves, _remainingMoves); }

Ref<LoseMoves> LoseMoves::OfTheLevel() {
  const Ref<Match3Manager> manager = Match3Manager::Current();
  return manager ? manager->LoseCondition().As<LoseMoves>() : nullptr;
}

void LoseMoves::Awake() {
  // The level's document sets the moves right after this, and so has the last word.
  const int level = BlackBoard::IsInstanceValid() ? BlackBoard::Instance()->levelNumber : 0;
  if (const auto moves = TweaksSystem::Instance()->LevelMoves(level)) startMoves = *moves;
  // Each event that raises this count needs its counterpart that lowers it: CheckOnceSettled waits
  // for as long as the count is above zero.
  BuriedSymbol::OnBuriedSymbolFound.Add(this, [this] { ++_flierCount; });
  BuriedSymbol::OnBuriedSymbolReleased.Add(this, [this] { --_flierCount; });
  AppleTray::OnAppleTrayHit.Add(this, [this] { ++_flierCount; });
  AppleTray::OnAppleTrayHitObjective.Add(this, [this] { --_flierCount; });
}

void LoseMoves::OnEnable() {
  Base::OnEnable();
  Match3TurnDirector::OnNewMove.Add(this, &Self::HandleOnNewMove);
}

void LoseMoves::OnDisable() { Match3TurnDirector::OnNewMove.RemoveAll(this); }

void LoseMoves::SetRemainingMoves(int moves) {
  _remainingMoves = moves;
  // Any other count passes false, so moves added at 0 lift the block: 0 plus 5 ends in
  // BlockInput(false).
  BlockInput(moves == 0);
  RaiseOnLoseConditionUpdated();
}

void LoseMoves::GrantExtenderUnits(int toAdd) {
  AddRemainingMoves(toAdd);
  _extenderUnitsGranted = SaturatedSum(_extenderUnitsGranted, toAdd);
}

void LoseMoves::HandleOnNewMove() {
  Match3Manager::Instance()->match3TurnDirector->LockMoveTurn(this, TurnStates::Lose, 0,
                                                              Bind(this, &Self::SpendMove));
}

void LoseMoves::SpendMove() {
  const auto manager = Match3Manager::Instance();
  // Paid before the routine starts, so that IsFailed already reads the lowered count when the
  // check comes.
  LogicChain();
  manager->logic->Unsettle();
  StartRoutine(CheckOnceSettled());
  manager->match3TurnDirector->UnlockMoveTurn(this, TurnStates::Lose);
}

void LoseMoves::LogicChain() {
  // An enemy turn skips only the payment; SpendMove still starts the loss check.
  if (!isEnemyTurn) SetRemainingMoves(std::max(_remainingMoves - 1, 0));
}

Routine LoseMoves::CheckOnceSettled() {
  co_await WaitForStableBoardCoroutine({});
  co_await While([this] { return _flierCount > 0; });
  CheckLose();
}

ENGINE_DESCRIBE(LoseMovesSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.LoseMovesSerializer");
  ENGINE_FIELDS(startMoves);
}

void LoseMovesSerializer::Deserialize(const Json& payload) {
  startMoves = RequiredMember(payload, "startMoves").AsInt();
}

void LoseMovesSerializer::UpdateLoseCondition(SceneObject& target) const {
  const auto limit = target.AddComponent<LoseMoves>();
  limit->startMoves = startMoves;
  // startMoves alone would leave _remainingMoves at its initial 0, which IsFailed takes for a
  // loss.
  limit->SetRemainingMoves(startMoves);
  OnLoseMovesComponentAdded(limit);
}

}  // namespace quillmoor
