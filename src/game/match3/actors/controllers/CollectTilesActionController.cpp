/*
 * Counts tiles towards an actor's goal and asks for its turn when the goal is full. While enabled,
 * it counts tiles as they land on the actor's counter panel; while disabled, it sums destroyed
 * tiles aside and adds them on the next Enable. A full goal locks the lose condition, waits until
 * no tile is still travelling, then calls ManageAction, which takes the required number off and
 * keeps any surplus. Two flags guard against asking twice: hasAskedForAction covers the wait and
 * isDoingAction covers the act. A static list of all live controllers lets DrawWantedPlainTiles
 * see what the other actors need.
 */
#include "game/match3/actors/controllers/CollectTilesActionController.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ObjectiveTileData.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/counters/UICounterPanelConfigurator.h"

namespace quillmoor {

ENGINE_DESCRIBE(CollectTilesActionController) { ENGINE_FIELDS(tilePair); }

// Collects the open goals of the other controllers and of the level, lists the plain tiles that
// serve them, and draws up to count at random. It returns fewer, or none, when too few are wanted.
TileList CollectTilesActionController::DrawWantedPlainTiles(
    int count, Ref<CollectTilesActionController> except) {
  const auto manager = Match3Manager::Current();
  const auto board = manager ? manager->gameBoard() : nullptr;
  if (!board) return {};
  DestroyTilesList entries;
  for (const auto& controller : allCollectTilesActionController) {
    if (controller && controller != except && controller->tilePair)
      entries.push_back(controller->tilePair);
  }
  // Only the first win condition is looked at, and it adds entries only if it is a collecting
  // goal.
  if (const auto root = manager->WinConditions()) {
    const auto goals = root->GetWinConditions();
    if (const auto collect = goals.empty() ? nullptr : goals.front().As<WinCollectTiles>())
      entries.insert(entries.end(), collect->destroyTiles.begin(), collect->destroyTiles.end());
  }
  TileList candidates;
  for (int row = 0; row < board->numRows; ++row) {
    for (int column = 0; column < board->numColumns; ++column) {
      const auto piece = board->Item(row, column);
      const auto tile = piece ? piece->Tile() : nullptr;
      if (!tile || tile->tileType != 0 || tile->cantBeTarget() || !tile->isDestructible()) continue;
      for (const auto& entry : entries) {
        // A goal that is already full wants nothing: 7 of 10 still draws tiles, 10 of 10 does not.
        if (!entry || entry->current >= entry->numberRequired) continue;
        // Only tiles of type 0 get this far, so an entry that goes by type matches only if its own
        // type is 0.
        const bool wanted = entry->isByColor ? entry->tileColor == tile->tileColor
                                             : entry->tileType == tile->tileType;
        // A tile is listed once for each entry that wants it. One wanted by two entries has twice
        // the chance of being drawn and can be drawn twice.
        if (wanted) candidates.push_back(tile);
      }
    }
  }
  TileList drawn;
  // Ends because Take removes what it returns, so the list shrinks with each draw.
  while (static_cast<int>(drawn.size()) < count && !candidates.empty())
    drawn.push_back(Random::Take(candidates));
  return drawn;
}

void CollectTilesActionController::Awake() {
  AbstractActionController::Awake();
  behaviour = GetComponent<AbstractBaseBehaviour>();
  // Gives the counters something to work on when no goal was set in the data.
  if (!tilePair) tilePair = MakeShared<DestroyTilesPair>();
  travellingTilesCount = 0;
  isInternalCountEnabled = false;
  internalDirectCounter = 0;
  hasAskedForAction = false;
  CharacterBehaviour::OnCharacterDone.Add(this, &Self::HandleOnCharacterDone);
  UICounterPanelConfigurator::OnUICounterPanelCreated.Add(this,
                                                          &Self::HandleOnUICounterPanelCreated);
  // OnDestroy has to erase this entry again, as the list is static and outlives the controller.
  allCollectTilesActionController.push_back(this);
  if (Match3Manager::IsInstanceValid() && Match3Manager::Instance()->aiSearchController)
    Match3Manager::Instance()->aiSearchController->AddLevelAISearch("Collect");
}

void CollectTilesActionController::OnDestroy() {
  // Must run before the removal below. It calls Disable, which in an enabled controller subscribes
  // to OnAnyTileDestroyed for the side count, and RemoveAll then takes that subscription off too.
  AbstractActionController::OnDestroy();
  RemoveAll(this, SendSpecificTileToUI::OnSpecificTileLaunchedToUI,
            SendSpecificTileToUI::OnSpecificTileReachedUI, CharacterBehaviour::OnCharacterDone,
            UICounterPanelConfigurator::OnUICounterPanelCreated,
            Match3TurnDirector::OnAnyTileDestroyed);
  std::erase(allCollectTilesActionController, Ref<CollectTilesActionController>(this));
  StopAllRoutines();
  while (_loseLocks > 0) UnlockLose();
}

Shared<DestroyTilesPair> CollectTilesActionController::GetTilePairIfExists() {
  // Hands out a copy, so callers cannot change the running count.
  return tilePair ? MakeShared<DestroyTilesPair>(*tilePair) : nullptr;
}

std::vector<ObjectiveTileData> CollectTilesActionController::GetObjectiveTiles() const {
  if (!tilePair) return {};
  return {ObjectiveTileData(tilePair->tileType, tilePair->tileColor, 1)};
}

// Locks are counted, and only when a lose condition really took one. They are given back when the
// character is done, when the turn is dropped, or all together in OnDestroy.
void CollectTilesActionController::LockLose() {
  if (!Match3Manager::IsInstanceValid()) return;
  if (const auto lose = Match3Manager::Instance()->LoseCondition()) {
    lose->Lock(this);
    ++_loseLocks;
  }
}

void CollectTilesActionController::UnlockLose() {
  if (_loseLocks <= 0) return;
  // Lowered before the manager is looked up, so that the loop in OnDestroy ends even when the
  // manager is already gone.
  --_loseLocks;
  if (!Match3Manager::IsInstanceValid()) return;
  if (const auto lose = Match3Manager::Instance()->LoseCondition()) lose->Unlock(this);
}

void CollectTilesActionController::HandleOnUICounterPanelCreated(Ref<SceneObject> /*owner*/,
                                                                 Ref<UICounterPanel> panel) {
  // The event is raised for other actors' panels as well. Only the panel of this object's own
  // configurator is accepted, and once a flyer is known it is kept.
  if (collectSendSpecificTileToUI || !panel) return;
  const auto configurator = GetComponent<UICounterPanelConfigurator>();
  if (configurator && configurator->uiCounterPanel() == panel)
    collectSendSpecificTileToUI = panel->GetSendSpecificTileToUI();
}

void CollectTilesActionController::Enable() {
  if (isEnabled) return;
  // Comes first so that tiles destroyed while disabled are already in current when the goal is
  // tested below. They alone can fill it.
  EnableInternalTileCounter();
  isEnabled = true;
  // Searched for first, so that enabling again does not add a second helper to the character.
  if (!sceneObject->GetComponentInParent<ObjectiveHelper>(Inactive::Include) && characterBehaviour)
    characterBehaviour->sceneObject->AddComponent<ObjectiveHelper>()->SetObjetive(
        GetObjectiveTiles());
  if (tilePair && tilePair->current >= tilePair->numberRequired && !hasAskedForAction &&
      !isDoingAction) {
    // Asking now: a tile that arrives before the second is over must not ask again.
    hasAskedForAction = true;
    LockLose();
    StartRoutine(DelayedManageActionOnReEnable());
  }
}

void CollectTilesActionController::Disable() {
  if (!isEnabled) return;
  DisableInternalTilecounter();
  isEnabled = false;
}

void CollectTilesActionController::EnableInternalTileCounter() {
  if (isInternalCountEnabled) return;
  SendSpecificTileToUI::OnSpecificTileLaunchedToUI.Add(this,
                                                       &Self::HandleOnSpecificTileLaunchedToUI);
  SendSpecificTileToUI::OnSpecificTileReachedUI.Add(this, &Self::HandleOnSpecificTileReachedUI);
  isInternalCountEnabled = true;
  // The side count stops before it is added, so no tile is counted by both ways.
  DisableDirectTemporaryCounter();
  if (!tilePair) return;
  // With 7 collected and 4 counted aside, current becomes 11. The side count is then cleared so
  // that it cannot be added again.
  tilePair->current += internalDirectCounter;
  internalDirectCounter = 0;
  if (behaviour && behaviour->uiCounterPanel)
    behaviour->uiCounterPanel->SetCurrentDestroyTiles(tilePair->current);
}

void CollectTilesActionController::DisableInternalTilecounter() {
  if (!isInternalCountEnabled) return;
  RemoveAll(this, SendSpecificTileToUI::OnSpecificTileLaunchedToUI,
            SendSpecificTileToUI::OnSpecificTileReachedUI);
  isInternalCountEnabled = false;
  // Reached only from an enabled state, so tiles destroyed before the first Enable are not
  // counted.
  EnableDirectTemporaryCounter();
}

void CollectTilesActionController::EnableDirectTemporaryCounter() {
  internalDirectCounter = 0;
  // The exchange makes a repeated call harmless to the subscription; the side count above still
  // starts again from 0.
  if (std::exchange(_countsDestroyed, true)) return;
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
}

void CollectTilesActionController::DisableDirectTemporaryCounter() {
  if (!std::exchange(_countsDestroyed, false)) return;
  Match3TurnDirector::OnAnyTileDestroyed.RemoveAll(this);
}

void CollectTilesActionController::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  if (!tilePair || !tile) return;
  const bool counts = tilePair->isByColor ? tilePair->tileColor == tile->tileColor
                                          : tilePair->tileType == tile->tileType;
  // Adds the tile's value, not 1, so a tile worth 3 moves the goal on by 3.
  if (counts) internalDirectCounter += tile->TileValue;
}

void CollectTilesActionController::HandleOnSpecificTileLaunchedToUI(
    Ref<SendSpecificTileToUI> flyer, const ObjectiveTileIdentity& /*identity*/) {
  if (flyer && flyer == collectSendSpecificTileToUI) ++travellingTilesCount;
}

void CollectTilesActionController::HandleOnSpecificTileReachedUI(
    Ref<SendSpecificTileToUI> flyer, const ObjectiveTileIdentity& identity) {
  // Matching the flyer is enough to know that the tile belongs to this goal, since each controller
  // keeps the flyer of its own panel.
  if (!flyer || flyer != collectSendSpecificTileToUI || !tilePair) return;
  --travellingTilesCount;
  tilePair->current += identity.tileValue;
  // Tiles landing after the goal is full still raise current above; they just do not start another
  // request.
  if (tilePair->current < tilePair->numberRequired || hasAskedForAction || isDoingAction) return;
  hasAskedForAction = true;
  LockLose();
  StartRoutine(ManageActionOnUIStable());
}

// Waiting for the tiles in flight lets their values count before ManageAction subtracts.
Routine CollectTilesActionController::ManageActionOnUIStable() {
  while (travellingTilesCount > 0) co_await NextFrame();
  if (!isDoingAction) ManageAction();
  // Cleared only after ManageAction has set isDoingAction, so one flag or the other is set
  // throughout.
  hasAskedForAction = false;
}

Routine CollectTilesActionController::DelayedManageActionOnReEnable() {
  co_await Seconds(1);
  co_await ManageActionOnUIStable();
}

void CollectTilesActionController::ManageAction() {
  AbstractActionController::ManageAction();
  isDoingAction = true;
  // Subtracts instead of clearing, so the surplus counts towards the next turn: 11 collected with
  // 10 required leaves 1.
  if (tilePair) tilePair->current -= tilePair->numberRequired;
}

// Clears both flags, so the next landing tile or Enable can ask again if the goal is full.
void CollectTilesActionController::HandleOnReservationDropped() {
  AbstractActionController::HandleOnReservationDropped();
  UnlockLose();
  isDoingAction = false;
  hasAskedForAction = false;
}

void CollectTilesActionController::HandleOnCharacterDone(Ref<CharacterBehaviour> character) {
  if (character != characterBehaviour) return;
  UnlockLose();
  isDoingAction = false;
}

// The panel and the count are reset together so that they keep showing the same number.
void CollectTilesActionController::ResetCounterData() {
  AbstractActionController::ResetCounterData();
  if (tilePair) tilePair->current = 0;
}

void CollectTilesActionController::SetCurrentDestroyTiles(int count) {
  // A count above the requirement is ignored, not cut down: with 10 required, 10 is stored and 11
  // changes nothing. Filling the goal here does not ask for a turn; the next landing tile or
  // Enable does.
  if (tilePair && tilePair->numberRequired >= count) tilePair->current = count;
}

}  // namespace quillmoor
