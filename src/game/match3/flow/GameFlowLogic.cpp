/*
 * Leads a level through its start, play and ending states, and lets other code hold the flow at
 * named moments. Actions for most moments go into queues keyed by moment and board; RunActions
 * runs a queue with the step to take next, and the FinishOne calls report an action as done. Lose
 * actions are kept apart in a list with a counter, because their answers decide between playing on
 * and losing. InitComponent creates the state machine, so it must come before any change of state.
 */
#include "game/match3/flow/GameFlowLogic.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/meta/world/launch/IMatch3GameMode.h"

namespace quillmoor {

ENGINE_DESCRIBE(GameFlowLogic) {}

void GameFlowLogic::InitComponent() {
  fsm = FSM::CreateFSM(this);
  fsm->fsmName = "GameFlow FSM";
  fsm->AddFSMState({initGameState, inGameState, endingGameState});
  // Queued as an action, so that the music starts when the flow reaches this moment and not on
  // creation.
  AddActionBeforeObjectivePanel({this, &GameFlowLogic::StartBoardMusic});
}

void GameFlowLogic::OnDestroy() {
  // Without the BlackBoard there is no telling whether another level follows, so no stop event is
  // sent.
  if (!BlackBoard::IsInstanceValid()) return;
  const Ref<BlackBoard> context = BlackBoard::Instance();
  const bool anotherLevelFollows =
      context->isRestart || (context->gameMode && context->gameMode->useContinuousPlayMode());
  if (!anotherLevelFollows) OnStopBoardMusic();
}

bool GameFlowLogic::StartBoardMusic() {
  OnStartBoardMusic();
  return true;
}

void GameFlowLogic::ChangeStateToInitGame() { fsm->ChangeState(initGameState); }
void GameFlowLogic::ChangeStateToInGame() { fsm->ChangeState(inGameState); }
void GameFlowLogic::ChangeStateEndingGame() { fsm->ChangeState(endingGameState); }

// Two moments have a queue for each board; for the others the number is dropped, so that adding,
// finishing and running meet in one queue. On board 2, AfterEndBoard has key 2 but BeforeFreeFall
// has key 0. The index operator makes a queue on first use.
ActionQueue& GameFlowLogic::QueueOf(ActionMoments moment, int boardNumber) {
  const bool isPerBoard =
      moment == ActionMoments::AfterStartGame || moment == ActionMoments::AfterEndBoard;
  return _queues[{moment, isPerBoard ? boardNumber : 0}];
}

void GameFlowLogic::AddActionSpecified(ActionMoments moment, GameFlowAction action,
                                       int boardNumber) {
  // Lose actions live in their own list, where the board number plays no part.
  if (moment == ActionMoments::LoseConditionReached)
    return AddActionLoseConditionReached(std::move(action));
  QueueOf(moment, boardNumber).Add(std::move(action));
}

void GameFlowLogic::FinishActionSpecified(ActionMoments moment, int boardNumber, bool response) {
  if (moment == ActionMoments::LoseConditionReached)
    return FinishOneActionLoseConditionReached(response);
  QueueOf(moment, boardNumber).FinishOne();
}

void GameFlowLogic::RunActions(ActionMoments moment, Action<> continuation, int boardNumber) {
  QueueOf(moment, boardNumber).Run(std::move(continuation));
}

void GameFlowLogic::AddActionBeforeObjectivePanel(GameFlowAction action) {
  AddActionSpecified(ActionMoments::BeforeObjectivePanel, std::move(action));
}

void GameFlowLogic::AddActionAfterTheTilesAreOnTheBoard(GameFlowAction action) {
  AddActionSpecified(ActionMoments::AfterTheTilesAreOnTheBoard, std::move(action));
}

void GameFlowLogic::AddActionAfterBoostsApplied(GameFlowAction action) {
  AddActionSpecified(ActionMoments::AfterBoostsApplied, std::move(action));
}

void GameFlowLogic::AddActionAfterWinStreakEventBoostsApplied(GameFlowAction action) {
  AddActionSpecified(ActionMoments::AfterWinStreakEventBoostsApplied, std::move(action));
}

void GameFlowLogic::AddActionAfterStartGame(int boardNumber, GameFlowAction action) {
  AddActionSpecified(ActionMoments::AfterStartGame, std::move(action), boardNumber);
}

void GameFlowLogic::AddActionAfterEndBoard(int boardNumber, GameFlowAction action) {
  AddActionSpecified(ActionMoments::AfterEndBoard, std::move(action), boardNumber);
}

void GameFlowLogic::AddActionBeforeFreeFall(GameFlowAction action) {
  AddActionSpecified(ActionMoments::BeforeFreeFall, std::move(action));
}

void GameFlowLogic::FinishOneActionBeforeObjectivePanel() {
  FinishActionSpecified(ActionMoments::BeforeObjectivePanel);
}

void GameFlowLogic::FinishOneActionAfterTheTilesAreOnTheBoard() {
  FinishActionSpecified(ActionMoments::AfterTheTilesAreOnTheBoard);
}

void GameFlowLogic::FinishOneActionAfterBoostsApplied() {
  FinishActionSpecified(ActionMoments::AfterBoostsApplied);
}

void GameFlowLogic::FinishOneActionAfterWinStreakEventBoostsApplied() {
  FinishActionSpecified(ActionMoments::AfterWinStreakEventBoostsApplied);
}

void GameFlowLogic::FinishOneActionAfterStartGame(int boardNumber) {
  FinishActionSpecified(ActionMoments::AfterStartGame, boardNumber);
}

void GameFlowLogic::FinishOneActionAfterEndBoard(int boardNumber) {
  FinishActionSpecified(ActionMoments::AfterEndBoard, boardNumber);
}

void GameFlowLogic::FinishOneActionBeforeFreeFall() {
  FinishActionSpecified(ActionMoments::BeforeFreeFall);
}

void GameFlowLogic::AddActionLoseConditionReached(GameFlowAction action) {
  _loseActions.push_back(std::move(action));
}

void GameFlowLogic::RemoveActionLoseConditionReached(const GameFlowAction& action) {
  const auto found = std::ranges::find(_loseActions, action);
  if (found == _loseActions.end()) return;
  _loseActions.erase(found);
  --_pendingLoseActions;
}

// Drops dead actions and keeps the first added of those that share a method: three live actions,
// two of them with the same method, leave two pending.
void GameFlowLogic::RunLoseActions() {
  std::vector<GameFlowAction> distinct;
  for (const GameFlowAction& action : _loseActions) {
    const auto isSame = [&](const GameFlowAction& taken) { return taken.SameMethod(action); };
    if (action.IsAlive() && std::ranges::none_of(distinct, isSame)) distinct.push_back(action);
  }
  _loseActions = distinct;
  // The counter is set before any action runs, because an action may finish at once. The loop
  // below walks the local list, so an action may add to or remove from _loseActions without
  // disturbing it.
  _pendingLoseActions = std::ssize(distinct);
  _isGameContinue = false;

  // The final loss is announced like the first, and is not up for another offer.
  const Ref<Match3Logic> engine = Match3Manager::Instance()->logic;
  if (distinct.empty() || engine->IsIn(engine->loseGameState))
    return engine->ChangeStateToLoseGame();
  for (const GameFlowAction& action : distinct) {
    // True means that the action is done at once with a yes; after false it stays pending until
    // its finish is reported.
    if (action()) FinishOneActionLoseConditionReached(true);
  }
}

// One yes is enough, and the last answer to arrive settles it: with two pending, a true and then a
// false take the counter from 2 to 0, and play goes on. The flag is cleared as it is read, so that
// no old yes carries over.
void GameFlowLogic::FinishOneActionLoseConditionReached(bool response) {
  _isGameContinue |= response;
  if (--_pendingLoseActions > 0) return;
  const Ref<Match3Logic> engine = Match3Manager::Instance()->logic;
  std::exchange(_isGameContinue, false) ? engine->ChangeStateToPlaying()
                                        : engine->ChangeStateToLoseGame();
}

void GameFlowLogic::SetStableBoardSpecialCase(std::string key) {
  if (!key.empty()) _stableBoardSpecialCaseKey = std::move(key);
}

// Puts the camera over the middle of the board by averaging the first and last cells, and keeps
// its own z: corners at (0, 0) and (8, -10) give (4, -5). Both corner cells must hold a piece.
void GameFlowLogic::CenterPerspectiveCamera() {
  const Ref<Camera> camera = ZRGame::Instance()->perspectiveCamera;
  if (!camera) return;
  const Ref<GameBoard> board = Match3Manager::Instance()->gameBoard();
  const Vec3 first = board->Item(0, 0)->transform->Position();
  const Vec3 last = board->Item(board->numRows - 1, board->numColumns - 1)->transform->Position();
  camera->transform->SetPosition({Vec2(first + last) / 2.f, camera->transform->Position().z});
}

}  // namespace quillmoor
