/*
 * Counts goal tiles as they arrive and, once enough are in, wakes the board's sleeping cells in
 * one timed pass. Awake starts listening for the counter panel, whose creation event also supplies
 * the flyer whose arrivals count; InitComponent then empties the cells, zeroes the count and runs
 * the configurator. Arrivals and the outside setter both lead to Finish, which closes the panel
 * and starts the waking routine. That routine keeps shuffling blocked from before the pause until
 * the cells are awake, then asks for a stable-board check.
 */
#include "game/match3/legacy/extender/BoardExtenderController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/SpecialBoardPieces.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/counters/UICounterPanelConfigurator.h"

namespace quillmoor {

ENGINE_DESCRIBE(BoardExtenderController) {
  ENGINE_FIELDS(tilePair, delayToExpand);
  ENGINE_METHODS(SetCurrentDestroyTiles);
}

void BoardExtenderController::Awake() {
  expandablePieces.clear();
  uICounterPanelConfigurator = GetComponent<UICounterPanelConfigurator>();
  // Subscribed ahead of InitComponent, which runs the configurator, so a panel announced during
  // that call is caught.
  UICounterPanelConfigurator::OnUICounterPanelCreated.Add(this,
                                                          &Self::HandleOnUICounterPanelCreated);
}

void BoardExtenderController::OnDestroy() {
  RemoveAll(this, SendSpecificTileToUI::OnSpecificTileReachedUI,
            UICounterPanelConfigurator::OnUICounterPanelCreated);
  StopAllRoutines();
  AbstractBoardController::OnDestroy();
}

void BoardExtenderController::HandleOnUICounterPanelCreated(Ref<SceneObject> owner,
                                                            Ref<UICounterPanel> panel) {
  // The event is static and reaches every listening extender, so a panel made for another object
  // has to be turned away here.
  if (!panel || owner != sceneObject) return;
  uiCounterPanel = panel;
  sendSpecificTileToUI = panel->GetSendSpecificTileToUI();
  UICounterPanelConfigurator::OnUICounterPanelCreated.RemoveAll(this);
}

void BoardExtenderController::InitComponent() {
  CollectExpandablePieces();
  if (tilePair) tilePair->current = 0;
  if (uICounterPanelConfigurator) {
    // The panel shows this controller's entry: the configurator only knows an actor's own.
    if (tilePair && uICounterPanelConfigurator->uiCounterPanelData) {
      // The count is zeroed above before this copy is taken, so the panel's entry starts at 0 too.
      // The two entries are separate from then on, which is why SetCurrentDestroyTiles hands its
      // number to the panel as well.
      uICounterPanelConfigurator->uiCounterPanelData->tilePair = tilePair->Clone();
      uICounterPanelConfigurator->uiCounterPanelData->gemIcon = tilePair->uiSprite();
    }
    uICounterPanelConfigurator->InitComponent();
  }
  if (!GetComponent<ObjectiveHelper>())
    sceneObject->AddComponent<ObjectiveHelper>()->SetObjetive(GetObjectiveTiles());
  // Removing before adding keeps a single subscription; a second one would count each arrival
  // twice.
  SendSpecificTileToUI::OnSpecificTileReachedUI.RemoveAll(this);
  SendSpecificTileToUI::OnSpecificTileReachedUI.Add(this, &Self::HandleOnSpecificTileReachedUI);
}

void BoardExtenderController::CollectExpandablePieces() {
  const auto grid = Match3Manager::CurrentBoard();
  if (!grid) return;
  for (int row = 0; row < grid->numRows; ++row) {
    for (int col = 0; col < grid->numColumns; ++col) {
      const auto piece = grid->Item(row, col);
      if (!piece || !piece.As<ExpandableBoardPiece>()) continue;
      piece->SetIsEmpty(true);
      expandablePieces.push_back(piece);
    }
  }
}

std::vector<ObjectiveTileData> BoardExtenderController::GetObjectiveTiles() const {
  if (!tilePair) return {};
  return {ObjectiveTileData(tilePair->tileType, tilePair->tileColor, 1)};
}

void BoardExtenderController::SetCurrentDestroyTiles(int tileNumber) {
  // Too high a number is dropped, not clamped: with 10 required, 12 changes nothing while 10
  // finishes the count.
  if (!tilePair || !uiCounterPanel || tileNumber > tilePair->numberRequired) return;
  tilePair->current = tileNumber;
  uiCounterPanel->SetCurrentDestroyTiles(tilePair->current);
  if (tilePair->current >= tilePair->numberRequired) Finish();
}

void BoardExtenderController::HandleOnSpecificTileReachedUI(Ref<SendSpecificTileToUI> flyer,
                                                            const ObjectiveTileIdentity& identity) {
  // Flyers of other panels raise the same static event. The null test comes first so that a
  // missing flyer cannot match a panel that has not been set yet.
  if (!flyer || flyer != sendSpecificTileToUI || !tilePair) return;
  tilePair->current += identity.tileValue;
  // One arrival can be worth several tiles, so the count may jump past the goal: 9 plus a value of
  // 2 gives 11, which still finishes a goal of 10.
  if (tilePair->current >= tilePair->numberRequired) Finish();
}

void BoardExtenderController::Finish() {
  if (uiCounterPanel) uiCounterPanel->FinishPanelUI();
  StartRoutine(AwakeAllExpandablePieces());
}

Routine BoardExtenderController::AwakeAllExpandablePieces() {
  const auto manager = Match3Manager::Current();
  if (manager && manager->boardShuffleController)
    manager->boardShuffleController->BlockShuffle(this);
  OnPreAwakeAllExpandableBoardPieces(expandablePieces);
  co_await Seconds(delayToExpand);
  for (const auto& piece : expandablePieces) {
    // A cell may be destroyed during the pause, so each reference is tested again.
    if (!piece) continue;
    if (const auto expandable = piece.As<ExpandableBoardPiece>()) expandable->AwakeBoardPiece();
    piece->SetIsEmpty(false);
  }
  OnAwakeAllExpandableBoardPieces(expandablePieces);
  // Raised after the loop, when no woken cell is still marked empty, so the borders are worked out
  // from the board's final shape.
  Match3BoardRenderer::LaunchEventBordersNeedRecalculation();
  // Looked up afresh because the manager found before the pause may be gone by now.
  const auto after = Match3Manager::Current();
  if (after && after->boardShuffleController) after->boardShuffleController->UnblockShuffle(this);
  if (after && after->logic) after->logic->TryCheckStableBoard();
}

}  // namespace quillmoor
