/*
 * Counts new moves or game starts until the required number has come, and shows what is left on a
 * counter. Subscriptions last from InitComponent to DestroyComponent, so counting is not tied to
 * OnEnter and OnExit, which show and block the counter. The counter is made when the UI reports
 * itself ready, and until then the code runs without it.
 */
#include "game/match3/characters/actions/control/WaitForBoardEventAction.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/ScriptBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {

ENGINE_DESCRIBE(WaitForBoardEventActionData) { ENGINE_FIELDS(eventType, number, uiPrefab); }
ENGINE_DESCRIBE(WaitForBoardEventAction) {}

const StoredSettings<WaitForBoardEventActionData> WaitForBoardEventActionData::kSettings{
    {"eventType", &Self::eventType, BoardEvents::None},
    {"number", &Self::number, 0},
    {"uiPrefab", &Self::uiPrefab, defaultUI}};

void WaitForBoardEventAction::InitComponent() {
  AbstractAction::InitComponent();
  GameUiController::OnUiInitialized.Add(this, &WaitForBoardEventAction::CreateCounter);
  if (Data().eventType == BoardEvents::OnNewMove)
    Match3TurnDirector::OnNewMove.Add(this,
                                      [this](Ref<AbstractTile>, Ref<AbstractTile>) { Count(); });
  if (Data().eventType == BoardEvents::OnGameStarted)
    Match3Logic::OnStartGame.Add(this, [this](int) { Count(); });
}

void WaitForBoardEventAction::DestroyComponent() {
  AbstractAction::DestroyComponent();
  if (uiCounter) Destroy(uiCounter->sceneObject);  // Its character has gone.
  RemoveAll(this, GameUiController::OnUiInitialized, Match3TurnDirector::OnNewMove,
            Match3Logic::OnStartGame);
}

void WaitForBoardEventAction::CreateCounter() {
  uiCounter = ScriptBoard::CreateCharacterCounter(this, Data().uiPrefab);
  ShowCount();
}

void WaitForBoardEventAction::ShowCount() {
  if (uiCounter) uiCounter->SetText(fmt::format("{0}", Data().number - localIterations));
}

void WaitForBoardEventAction::Count() {
  if (!CanExecute()) return;
  if (++localIterations >= Data().number) {
    // With number 3 the third event gets here. The count is reset before the finish is raised, so
    // its handlers already see a fresh round.
    localIterations = 0;
    if (uiCounter) uiCounter->SetText(fmt::format("{0}", Data().number));
    RaiseOnFinishAction();
  }
  ShowCount();
}

void WaitForBoardEventAction::OnEnter() {
  AbstractAction::OnEnter();
  // The first entry leaves the counter as it was created; later ones undo the fade and block of
  // OnExit.
  if (std::exchange(firstExecute, false) || !uiCounter) return;
  uiCounter->Block(false);
  uiCounter->FadeIn();
  ShowCount();
}

void WaitForBoardEventAction::OnExit() {
  AbstractAction::OnExit();
  if (!uiCounter) return;
  uiCounter->FadeOut();
  uiCounter->Block(true);
}

void WaitForBoardEventAction::SetCurrentTurns(int turns) {
  // With number 5, 2 turns left means 3 events counted; 9 turns would give -4 and is held at 0.
  // The inner max keeps the upper bound from falling below 0, as std::clamp requires.
  localIterations = std::clamp(Data().number - turns, 0, std::max(Data().number, 0));
  ShowCount();
}

}  // namespace quillmoor
