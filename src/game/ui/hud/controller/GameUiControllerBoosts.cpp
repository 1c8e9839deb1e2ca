/*
 * Runs the boost buttons of a level, from building them out of the inventory's list to spending a
 * boost and hinting at one when few moves are left. A tap arrives in `HandleOnBoostUIClicked`,
 * which selects or deselects. Selecting stops hints and tile input, and outside the tutorial it
 * waits for a stable board before marking the targets and arming the effect. The effect then
 * reports back twice: its spawn consumes the boost, and its completion gives the board back.
 * `selectedBoost` and `boostPowerUpEffect` describe that one running selection, and `ReleaseBoard`
 * clears both.
 */
#include "engine/loop/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/match3/specials/powerups/effects/BoostPowerUpEffect.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/boosts/BoostReminder.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

Ref<ScrimSystem> Scrim() { return GameManager::Instance()->scrimSystem; }

void TakeScrimDown() {
  const Ref<ScrimSystem> scrim = Scrim();
  scrim->HideScrim();
  scrim->ClearScrimmedBoardCells();
  scrim->RemoveAllObjectsFromScrim();
  scrim->RemoveScrim();
}

}  // namespace

void GameUiController::CreateAndInitializeBoosts() {
  inventoryService = Service::Get<InventoryService>();
  auto& known = BlackBoard::Instance()->inGameBoostConfigs;
  for (const Shared<InGameBoostConfig>& config : _inGameBoostConfigs) {
    // Skipping configs already listed keeps the shared list free of duplicates when this runs
    // again for another level.
    if (std::ranges::find(known, config) == known.end()) known.push_back(config);
  }
  if (const auto list = inventoryService->inLevelBoostConfigList()) {
    for (const Shared<BoostConfig>& config : list->boostConfigs) {
      if (config->enabled) CreateBoostButton(config);
    }
  }
  Match3Logic::OnStartGame.Add(this, &Self::HandleOnStartGameForBoosts);
  Match3Logic::OnStableBoard.Add(this, &Self::CheckForBoostsToRemind);
  Match3Logic::OnEndBoard.Add(this, &Self::HandleOnEndBoardForBoosts);
}

void GameUiController::CreateBoostButton(const Shared<BoostConfig>& config) {
  const Shared<InGameBoostConfig> look = FindBoostLook(_inGameBoostConfigs, config->boostType);
  // A boost without a matching look is logged and gets no button, while the remaining boosts are
  // still built.
  if (!look)
    return Log::Error("The level HUD has no InGameBoostConfig for \"{}\"", config->boostType);

  const Ref<BoostUI> button = boostUIs.emplace_back(Instantiate(_boostUIPrefab, _boostUIParent));
  button->Initialize(inventoryService, config, look, inventoryService->IsBoostUnlocked(config));
  button->OnBoostUIClicked.Add(this, &Self::HandleOnBoostUIClicked);
  button->OnLockedBoostUIClicked.Add(this, &Self::HandleOnLockedBoostUIClicked);
  const Ref<AbstractTileSwitchInput> input = Match3Manager::Instance()->tileSwitchInput;
  // These two must stay a pair: the first blocks tile input while the buy popup is up and the
  // second gives it back. The lambdas copy `input` because the local is gone by the time they run.
  button->OnBuyBoostPopupShown.Add(input, [input] { input->DisableInput(); });
  button->OnBuyBoostPopupClosed.Add(input, [input] { input->EnableInput(); });
  // Only the first effect of a look is used. A look without effects leaves no entry in
  // `boostPowerUps`, and `HandleOnBoostUIClicked` then refuses the tap.
  if (!look->boostEffects.empty())
    boostPowerUps.emplace(config->boostType,
                          Instantiate(look->boostEffects.front(), button->transform)
                              ->GetComponent<BoostPowerUpEffect>());
}

void GameUiController::LockBoostButtons(bool locked) {
  for (const Ref<BoostUI>& button : boostUIs) button->SetBoostButtonLock(locked);
}

void GameUiController::HandleOnNewMove() {
  // The move has not been counted yet.
  const auto moves = Match3Manager::Instance()->LoseCondition().As<LoseMoves>();
  // With 1 move remaining, the move now being made is the last, so the buttons lock; with 2, one
  // is still to come and they stay open. Levels with another kind of lose condition don't lock
  // here.
  if (moves && moves->remainingMoves() < 2) LockBoostButtons(true);
}

void GameUiController::HandleOnStartGameForBoosts(int boardIndex) {
  // Undoes the lock set when the previous board ended. The first board, index 0, has no such lock
  // to lift.
  if (boardIndex > 0) LockBoostButtons(false);
}

void GameUiController::HandleOnEndBoardForBoosts() {
  // Deselecting comes before locking, because the click handler turns down taps on a locked
  // button.
  DeactivateSelectedBoost();
  LockBoostButtons(true);
}

void GameUiController::DeactivateSelectedBoost() {
  // Going through the button's own click keeps its toggle in step with the controller, which then
  // reaches `DeselectBoost`.
  if (selectedBoost) selectedBoost->OnClick();
}

void GameUiController::HandleOnBoostUIClicked(Ref<BoostUI> button,
                                              Shared<InGameBoostConfig> config) {
  const auto effect = boostPowerUps.find(config->boostType);
  const bool isOtherSelected = selectedBoost && selectedBoost != button;
  if (isOtherSelected || button->isBoostButtonLocked() || effect == boostPowerUps.end() ||
      !effect->second) {
    // The button has toggled itself already.
    return button->ToggleBoostUIButton();
  }
  // Set ahead of the branch because both paths use it. `isSelected` already holds the state after
  // the tap.
  boostPowerUpEffect = effect->second;
  if (button->isSelected) {
    SelectBoost(button);
  } else {
    DeselectBoost();
  }
}

void GameUiController::SelectBoost(Ref<BoostUI> button) {
  const Ref<Match3Manager> match3 = Match3Manager::Instance();
  selectedBoost = button;
  match3->hintsController->StopHintTiles(this, true);
  match3->tileSwitchInput->DisableInput(this);
  // The handlers go on before any activation, since a stable board arms the effect within this
  // same call.
  boostPowerUpEffect->OnSpawnEffect.Add(this, &Self::HandleBoostOnSpawnEffect);
  boostPowerUpEffect->OnActionComplete.Add(this, &Self::HandleOnBoostPowerUpComplete);
  // In the tutorial there is no scrim and no search for targets here; the effect is armed by a
  // call to `TutorialActivateBoost`. The lock keeps a second tap from deselecting the boost.
  if (isInBoostTutorial) return button->SetBoostButtonLock(true);

  Scrim()->CreateScrim();
  Scrim()->ShowScrim();
  Scrim()->AddObjectToScrim(button->transform);
  if (match3->logic->IsBoardStable()) {
    ActivateBoost();
  } else {
    Match3Logic::OnStableBoard.Add(this, &Self::ActivateBoostOnBoardStable);
  }
}

void GameUiController::DeselectBoost() {
  TakeScrimDown();
  // Must precede `ReleaseBoard`, which clears the effect pointer.
  boostPowerUpEffect->Deactivate();
  ReleaseBoard();
}

// Reverses what `SelectBoost` took: handlers, hints and tile input. The pointers are cleared last
// because the effect is still needed to remove its handlers.
void GameUiController::ReleaseBoard() {
  StopFollowingStability();
  RemoveAll(this, boostPowerUpEffect->OnSpawnEffect, boostPowerUpEffect->OnActionComplete);
  Match3Manager::Instance()->hintsController->ShowHint(this, true);
  Match3Manager::Instance()->tileSwitchInput->EnableInput(this);
  selectedBoost = nullptr;
  boostPowerUpEffect = nullptr;
}

void GameUiController::StopFollowingStability() {
  _stabilityWait.Stop();
  Match3Logic::OnStableBoard.Remove(this, &Self::ActivateBoostOnBoardStable);
  Match3Logic::OnUnstableBoard.Remove(this, &Self::DeactivateBoostOnBoardUnstable);
}

void GameUiController::ActivateBoostOnBoardStable() {
  StopFollowingStability();
  _stabilityWait = StartRoutine(CheckForBoardToRemainStable());
}

// Counts only unbroken stable time. With frames of 0.04 s, `still` goes 0.04, 0.08, 0.12, 0.16 and
// passes 0.15 on the fourth; one unstable frame puts it back to 0.
Routine GameUiController::CheckForBoardToRemainStable() {
  for (float still = 0; still < BOOST_ACTIVATION_WAIT_TIME;) {
    co_await NextFrame();
    still = Match3Manager::Instance()->logic->IsBoardStable() ? still + Time::DeltaTime() : 0;
  }
  ActivateBoost();
}

// Takes back the targets but keeps the boost selected and the scrim up. `ActivateBoost` searches
// afresh once the board settles, as the old cells may no longer be valid.
void GameUiController::DeactivateBoostOnBoardUnstable() {
  StopFollowingStability();
  boostPowerUpEffect->Deactivate();
  Scrim()->ClearScrimmedBoardCells();
  Match3Logic::OnStableBoard.Add(this, &Self::ActivateBoostOnBoardStable);
}

void GameUiController::ActivateBoost() {
  const AISearchResult targets =
      Match3Manager::Instance()->aiSearchController->GetValidBoostTargets(
          selectedBoost->boostType(), false);
  std::vector<BoardCoord> cells;
  for (const Ref<AbstractTile>& tile : targets.tiles)
    cells.push_back(tile->BoardPiece()->BoardPosition);
  Scrim()->ScrimBoardCells(cells);
  Match3Logic::OnUnstableBoard.Add(this, &Self::DeactivateBoostOnBoardUnstable);
  TutorialActivateBoost(targets);
}

bool GameUiController::TutorialActivateBoost(const AISearchResult& targets) {
  if (!selectedBoost || !boostPowerUpEffect) return false;
  // The set is emptied before the tooltips are destroyed, so the member holds no dying dialogs.
  for (const Ref<SceneObject>& dialog : std::exchange(boostLockedPopups, {})) Destroy(dialog);
  boostPowerUpEffect->ActivateBoost(targets);
  return true;
}

void GameUiController::HandleBoostOnSpawnEffect() {
  // Without this, a board made unstable by the effect itself would run
  // `DeactivateBoostOnBoardUnstable` and call the effect off.
  StopFollowingStability();
  // Dropping the handler after its first call means one activation consumes at most one boost.
  boostPowerUpEffect->OnSpawnEffect.RemoveAll(this);
  LockBoostButtons(true);
  if (!selectedBoost->isInfinite) inventoryService->ConsumeBoost(selectedBoost->boostType(), false);
  if (!isInBoostTutorial) TakeScrimDown();
}

void GameUiController::HandleOnBoostPowerUpComplete() {
  // Needs `selectedBoost`, so it has to run before `ReleaseBoard` clears it.
  selectedBoost->ResetSelectedStateAndRefresh();
  ReleaseBoard();
  isInBoostTutorial = false;
  LockBoostButtons(false);
}

void GameUiController::HandleOnLockedBoostUIClicked(Shared<BoostConfig> config) {
  if (!_dialogScreen) return;
  // Forgets tooltips that have since been destroyed, so the set doesn't grow with every tap on a
  // locked boost.
  std::erase_if(boostLockedPopups, [](Ref<SceneObject> dialog) { return !dialog; });
  boostLockedPopups.insert(
      ShowBoostTooltip(Assets::Get<TutorialDialogScreen>(_dialogScreen.address),
                       WindowManager::Instance()->canvas->transform,
                       Localized("game_boost_locked", config->unlockLevelIndex)));
}

void GameUiController::CheckForBoostsToRemind() {
  const Ref<Match3Manager> match3 = Match3Manager::Instance();
  const BoostReminderConfig& config = *match3->boostReminderConfig;
  if (!config.match3BoostReminderEnabled || !match3->logic->IsBoardStable() ||
      !match3->logic->IsOnLastBoard())
    return;
  const int unitsLeft = match3->LoseCondition()->NumberOfUnitsUntilLoseCondition();
  // With a limit of 5, a boost is suggested at 5 down to 1 units left, but not at 6 or at 0.
  if (unitsLeft < 1 || unitsLeft > config.remainingMovesToActivate) return;
  SuggestBoost(BoostReminder::KindFor(match3->WinConditions()->GetWinConditions(),
                                      config.maxCrossClearTargets));
}

void GameUiController::SuggestBoost(std::string_view kind) {
  const auto found = std::ranges::find_if(
      boostUIs, [kind](Ref<BoostUI> button) { return button->boostType() == kind; });
  if (found == boostUIs.end() || !(*found)->isUnlocked()) return;
  (*found)->StartBoostReminderAnimation();
  // Several stable boards can pass before the suggestion is cleared, so this avoids adding the
  // handlers twice. Both are added and removed together, which is why checking one is enough.
  if (!BoostUI::OnBoostClicked.Contains(this, &Self::ClearSuggestedBoost)) {
    BoostUI::OnBoostClicked.Add(this, &Self::ClearSuggestedBoost);
    Match3TurnDirector::OnNewMove.Add(this, &Self::ClearSuggestedBoost);
  }
  if (_boostReminderFX && !boostReminderEffect)
    boostReminderEffect = Instantiate(Assets::Get<SceneObject>(_boostReminderFX.address),
                                      (*found)->transform->Position(), kNoRotation,
                                      Match3Manager::Instance()->fxPool);
}

void GameUiController::ClearSuggestedBoost() {
  BoostUI::OnBoostClicked.Remove(this, &Self::ClearSuggestedBoost);
  Match3TurnDirector::OnNewMove.Remove(this, &Self::ClearSuggestedBoost);
  // The suggested button isn't remembered, so the animation is stopped on all of them.
  for (const Ref<BoostUI>& button : boostUIs) button->StopBoostReminderAnimation();
  Destroy(std::exchange(boostReminderEffect, nullptr));
}

}  // namespace quillmoor
