/*
 * Runs the tutorial steps that play on the match-3 board: pointing at a cell, firing a boost,
 * staging a scripted swap, opening the scrim over chosen cells. Each action data type names the
 * controller that runs it. `Run` reads the data, prepares the board, scrim and hand, and reports
 * completion or aborts; for the held controllers `CleanUp` later undoes the preparation.
 * Completion means that the step is set up, not that the player has acted: one-shot listeners
 * react to the move itself. Shuffle blocks are keyed, and each is lifted with the key that set it.
 */
#include "game/tutorials/actions/BoardActions.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/specials/powerups/effects/PowerUpEffect.h"
#include "game/match3/specials/targeting/AISearchResult.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/startup/boot/GameManager.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/board/TutorialBoardController.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/tutorials/pointers/TutorialHandController.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/hud/input/ZRTileSwitchInput.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/windows/input/InputManager.h"

namespace quillmoor {
namespace {

// Sets or lifts a block on the board's shuffle under `key`, and does nothing outside a level.
// Callers pass the same key both times.
void BlockShuffle(ObjectRef key, bool block) {
  const auto manager = TutorialLookups::Match3();
  if (!manager || !manager->boardShuffleController) return;
  if (block)
    manager->boardShuffleController->BlockShuffle(key);
  else
    manager->boardShuffleController->UnblockShuffle(key);
}

// Gives null when there is no system data or no hand template, so callers test the result and the
// step goes on without a hand.
Ref<TutorialHandController> MakeHand(const Shared<TutorialSystemData>& systemData) {
  const auto handTemplate = systemData ? systemData->tutorialHandController() : nullptr;
  return handTemplate ? Instantiate(handTemplate) : nullptr;
}

// Takes the caller's field by reference and clears it, so that a listener and `CleanUp` can both
// call this and the later call finds nothing to destroy.
void RemoveHand(Ref<TutorialHandController>& hand) {
  if (hand) Destroy(hand->sceneObject);
  hand = nullptr;
}

}  // namespace

ENGINE_DESCRIBE(TutorialCell) { ENGINE_FIELDS(row, col); }
ENGINE_DESCRIBE(SingleTapTileTutorialActionData) {
  ENGINE_FIELDS(boardPosition, tileType);
  QUILLMOOR_RUN_BY(SingleTapTileTutorialActionController);
}
// The cell and the tile kind belong to the base data class, which describes them above.
ENGINE_DESCRIBE(ActivateInLevelBoostTutorialActionData) {
  QUILLMOOR_RUN_BY(ActivateInLevelBoostTutorialActionController);
}
ENGINE_DESCRIBE(ActivateInfiniteInLevelBoostTutorialActionData) {
  ENGINE_FIELDS(boostId);
  QUILLMOOR_RUN_BY(ActivateInfiniteInLevelBoostTutorialActionController);
}
ENGINE_DESCRIBE(DoubleTapTileTutorialActionData) {
  ENGINE_FIELDS(coord, tileType);
  QUILLMOOR_RUN_BY(DoubleTapTileTutorialActionController);
}
ENGINE_DESCRIBE(RunBoardConfigTutorialActionData) {
  ENGINE_FIELDS(boardconfig);
  QUILLMOOR_RUN_BY(RunBoardConfigTutorialActionController);
}
ENGINE_DESCRIBE(SetupMatch3TutorialActionData) {
  QUILLMOOR_RUN_BY(SetupMatch3TutorialActionController);
}
ENGINE_DESCRIBE(CleanUpMatch3TutorialActionData) {
  ENGINE_FIELDS(_disableSettings);
  QUILLMOOR_RUN_BY(CleanUpMatch3TutorialActionController);
}
ENGINE_DESCRIBE(ScrimTilesByTypeTutorialActionData) {
  ENGINE_FIELDS(tileTypes, specificColors, scrimOnlyCharacterPowerUpTiles);
  QUILLMOOR_RUN_BY(ScrimTilesByTypeTutorialActionController);
}
ENGINE_DESCRIBE(SingleTapTileTutorialActionController) {}
ENGINE_DESCRIBE(ActivateInLevelBoostTutorialActionController) {}
ENGINE_DESCRIBE(ActivateInfiniteInLevelBoostTutorialActionController) {}
ENGINE_DESCRIBE(DoubleTapTileTutorialActionController) {}
ENGINE_DESCRIBE(RunBoardConfigTutorialActionController) {}
ENGINE_DESCRIBE(SetupMatch3TutorialActionController) {}
ENGINE_DESCRIBE(CleanUpMatch3TutorialActionController) {}
ENGINE_DESCRIBE(ScrimBoardPiecesByTypeTutorialActionData) {
  ENGINE_FIELDS(boardPieceTypes);
  QUILLMOOR_RUN_BY(ScrimBoardPiecesByTypeTutorialActionController);
}
ENGINE_DESCRIBE(ScrimBoardCellsTutorialActionController) {}
ENGINE_DESCRIBE(ScrimTilesByTypeTutorialActionController) {}
ENGINE_DESCRIBE(ScrimBoardPiecesByTypeTutorialActionController) {}

// Shared by the tap and boost steps. What it puts up is taken down in `CleanUp`: the board is
// unlocked, the scrim's cells are cleared and the hand is destroyed.
void SingleTapTileTutorialActionController::PointAtCell(
    const SingleTapTileTutorialActionData& data) {
  TutorialBoardController::Instance()->SetupTapAtTile(data.boardPosition.coord(), data.tileType);
  if (scrimSystem()) scrimSystem()->ScrimBoardCells({data.boardPosition.coord()});
  _handController = MakeHand(_systemData);
  if (_handController) _handController->SingleTapCell(data.boardPosition.coord());
}

void SingleTapTileTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<SingleTapTileTutorialActionData>();
  // Data of another type stops the tutorial before the board is touched.
  if (!data) return OnAbortTutorial();
  PointAtCell(*data);
  // The first tap takes away the hand and the scrim's background, but the cells given to the scrim
  // stay set until `CleanUp`.
  _listeners.AddOnce(this, ZRTileSwitchInput::OnTileTapped, [this] {
    RemoveHand(_handController);
    if (scrimSystem()) scrimSystem()->HideScrimBackground();
  });
  // Completes while the tap is still to come; the listener goes on waiting after this call.
  OnComplete();
}

void SingleTapTileTutorialActionController::CleanUp() {
  if (scrimSystem()) {
    scrimSystem()->ClearScrimmedBoardCells();
    // The tap listener may have hidden the background, so it is shown again here whether or not
    // the tap came.
    scrimSystem()->ShowScrimBackground();
  }
  RemoveHand(_handController);
  // Clean-up can come after the board controller has gone, and then there is nothing to unlock.
  if (TutorialBoardController::IsInstanceValid())
    TutorialBoardController::Instance()->UnLockBoard();
}

void ActivateInLevelBoostTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  // The base data type is enough, since the boost's own data type adds no fields to it.
  const auto data = actionData.As<SingleTapTileTutorialActionData>();
  if (!data) return OnAbortTutorial();
  PointAtCell(*data);
  // Holds the one tile on the cell, or stays empty when the level, the board or the tile is not
  // there.
  TileList targets;
  if (const auto manager = TutorialLookups::Match3(); manager && manager->gameBoard()) {
    if (const auto tile = manager->gameBoard()->FindTile(data->boardPosition.coord()))
      targets.push_back(tile);
  }
  // A missing screen only skips the activation, while a screen that refuses the boost stops the
  // tutorial. That exit comes before the shuffle is blocked, so `CleanUp` then has no block to
  // lift.
  if (const auto screen = ZRGame::CurrentUI();
      screen && !screen->TutorialActivateBoost(AISearchResult(targets))) {
    Log::Error(
        "The tutorial's boost step has no boost selected to use on the board, so the "
        "tutorial stops");
    return OnAbortTutorial();
  }
  BlockShuffle(this, true);
  _blockedShuffle = true;
  // Waits for the power-up's own tap event, not for the tile tap that the base class listens to.
  _listeners.AddOnce(this, PowerUpEffect::OnHandleTap, [this] {
    RemoveHand(_handController);
    if (scrimSystem()) scrimSystem()->HideScrimBackground();
  });
  OnComplete();
}

void ActivateInLevelBoostTutorialActionController::CleanUp() {
  SingleTapTileTutorialActionController::CleanUp();
  // Reading the flag also clears it, so the block is lifted once, and only if `Run` got as far as
  // setting it.
  if (std::exchange(_blockedShuffle, false)) BlockShuffle(this, false);
}

void ActivateInfiniteInLevelBoostTutorialActionController::Run(
    Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<ActivateInfiniteInLevelBoostTutorialActionData>();
  if (const auto screen = ZRGame::CurrentUI(); screen && data) {
    screen->isInBoostTutorial = true;
    // The first button whose type equals `boostId` is made infinite. Null buttons are passed over,
    // and the step completes even when no button matches.
    const auto found = std::ranges::find_if(screen->boostUIs, [&](const Ref<BoostUI>& button) {
      return button && button->boostType() == data->boostId;
    });
    if (found != screen->boostUIs.end()) (*found)->MarkBoostAsInfinite();
  }
  OnComplete();
}

void DoubleTapTileTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<DoubleTapTileTutorialActionData>();
  if (!data) return OnAbortTutorial();
  // `coord` holds the column in `x` and the row in `y`, while `BoardCoord` takes the row first: a
  // `coord` of (2, 4) becomes row 4, column 2. The board controller is given the pair as written,
  // the scrim and the hand the turned one.
  const BoardCoord cell{data->coord.y, data->coord.x};
  TutorialBoardController::Instance()->SetupDoubleTapAtTile(data->coord, data->tileType);
  if (scrimSystem()) scrimSystem()->ScrimBoardCells({cell});
  _handController = MakeHand(_systemData);
  if (_handController) _handController->DoubleTapCell(cell);
  BlockShuffle(this, true);
  // Only the hand goes on the double tap. The scrim's background is left alone, which is why
  // `CleanUp` has no need to show it again.
  _listeners.AddOnce(this, ZRTileSwitchInput::OnTileDoubleTapped,
                     [this] { RemoveHand(_handController); });
  OnComplete();
}

void DoubleTapTileTutorialActionController::CleanUp() {
  if (scrimSystem()) scrimSystem()->ClearScrimmedBoardCells();
  RemoveHand(_handController);
  if (TutorialBoardController::IsInstanceValid())
    TutorialBoardController::Instance()->UnLockBoard();
  BlockShuffle(this, false);
}

// Checks that the data, its configuration and a level are all there, then stages the board at once
// if it is stable, or at the next stable-board event if it is not.
void RunBoardConfigTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  _data = actionData.As<RunBoardConfigTutorialActionData>();
  const auto manager = TutorialLookups::Match3();
  if (!_data || !_data->boardconfig || !manager) {
    Log::Error("A scripted board needs its configuration and a level");
    return OnAbortTutorial();
  }
  // Double taps are off from here on, even while the board is still settling; `CleanUp` turns them
  // on again.
  if (manager->tileSwitchInput) manager->tileSwitchInput->doubleTapsEnabled = false;
  // A level without its logic counts as unstable, so it too waits for the event.
  if (manager->logic && manager->logic->IsBoardStable()) return SetUp();
  _listeners.AddOnce(this, Match3Logic::OnStableBoard, [this] { SetUp(); });
}

// Runs on a board reported stable. `Run` has already checked `_data` and its configuration, so
// neither is tested again.
void RunBoardConfigTutorialActionController::SetUp() {
  const Shared<TutorialBoardConfig> config = _data->boardconfig;
  BlockShuffle(this, true);
  _blockedShuffle = true;
  // Comes before the cells are gathered, because the auxiliary tile is asked of the same
  // controller once its setup has run.
  TutorialBoardController::Instance()->RunBoardConfigTutorialSetup(config);
  // The open cells are the match's tiles, the extra ones, the tile to move and, if it sits on a
  // piece, the auxiliary tile. Two match tiles, one extra and no auxiliary tile make 2 + 1 + 1 = 4
  // cells.
  std::vector<BoardCoord> cells;
  for (const TutorialTile& tile : config->tutorialTiles) cells.push_back({tile.row, tile.col});
  for (const ExtraTutorialTile& tile : config->extraTilesToHighlight)
    cells.push_back({tile.row, tile.col});
  const TutorialTileToMove& move = config->tutorialTileToMove;
  cells.push_back({move.row, move.col});
  if (const auto aux = TutorialBoardController::Instance()->auxMatchTile();
      aux && aux->BoardPiece())
    cells.push_back(aux->BoardPiece()->BoardPosition);
  if (scrimSystem()) scrimSystem()->ScrimBoardCells(cells);
  _listeners.AddOnce(this, BoardAnimations::OnUserPerformedNewMove,
                     [this] { OnUserPerformedNewMove(); });
  // The tile at the other end of the move is told to ignore drags, so that the swap starts from
  // the tile the hand shows. A cell off the board, or one without a tile, locks nothing.
  if (config->lockOppositeSwap) {
    // `None` leaves the moved piece itself refusing drags.
    const BoardCoord opposite = TutorialBoardController::Step({move.row, move.col}, move.dir)
                                    .value_or(BoardCoord{move.row, move.col});
    const auto board = TutorialLookups::Match3()->gameBoard();
    if (board && board->IsValidPos(opposite)) {
      // The assignment inside the test is intended. The tile is remembered, not its cell, because
      // the swap moves it before `CleanUp` gives it its drags back.
      if ((_oppositeSwapTile = board->FindTile(opposite)))
        _oppositeSwapTile->ignoresDragAttempts = true;
    }
  }
  _handController = MakeHand(_systemData);
  if (_handController) _handController->SwipeCoords({move.row, move.col}, move.dir);
  OnComplete();
}

// Answers the player's first move after the setup. The scrim's cells stay set until `CleanUp`;
// with `lockBoardAfterMatch`, input is locked under the tutorial's context as well.
void RunBoardConfigTutorialActionController::OnUserPerformedNewMove() {
  RemoveHand(_handController);
  if (scrimSystem()) scrimSystem()->HideScrimBackground();
  if (_data->boardconfig->lockBoardAfterMatch && InputManager::IsInstanceValid())
    InputManager::Instance()->AddLockContext(InputManagerLockContext::Tutorial);
}

void RunBoardConfigTutorialActionController::CleanUp() {
  RemoveHand(_handController);
  if (std::exchange(_blockedShuffle, false)) BlockShuffle(this, false);
  // Null when no tile was locked, and the match may have destroyed a locked one since.
  if (_oppositeSwapTile) _oppositeSwapTile->ignoresDragAttempts = false;
  if (const auto manager = TutorialLookups::Match3(); manager && manager->tileSwitchInput)
    manager->tileSwitchInput->doubleTapsEnabled = true;
  if (scrimSystem()) {
    scrimSystem()->ClearScrimmedBoardCells();
    // `_data` is null when `Run` aborted on data of another type. The background returns only if
    // the configuration asks for it.
    if (_data && _data->boardconfig && _data->boardconfig->turnScrimBackOnAfterMatch)
      scrimSystem()->ShowScrimBackground();
  }
}

// Prepares the level for the steps that follow: no settings button, no Android back button, no
// shuffle. `CleanUpMatch3TutorialActionController` reverses this, so content that uses one needs
// the other later.
void SetupMatch3TutorialActionController::Run(Shared<TutorialActionData>) {
  if (const auto screen = ZRGame::CurrentUI()) screen->SetSettingsButtonVisibility(false);
  if (InputManager::IsInstanceValid())
    InputManager::Instance()->LockAndroidBackButton(AndroidBackButtonLockContext::Match3Tutorial);
  // The key is the tutorial loader, not this action, because another action object has to lift the
  // block.
  if (GameManager::IsInstanceValid()) BlockShuffle(GameManager::Instance()->tutorialLoader, true);
  OnComplete();
}

void CleanUpMatch3TutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<CleanUpMatch3TutorialActionData>();
  // The button comes back unless `_disableSettings` is true; missing data counts as false.
  if (const auto screen = ZRGame::CurrentUI())
    screen->SetSettingsButtonVisibility(!(data && data->_disableSettings));
  if (InputManager::IsInstanceValid())
    InputManager::Instance()->UnlockAndroidBackButton(AndroidBackButtonLockContext::Match3Tutorial);
  if (GameManager::IsInstanceValid()) BlockShuffle(GameManager::Instance()->tutorialLoader, false);
  OnComplete();
}

void ScrimBoardCellsTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  // The routine takes the data by value, so it still holds it after waiting over several frames.
  StartRoutine(ScrimWhenStable(std::move(actionData)));
}

Routine ScrimBoardCellsTutorialActionController::ScrimWhenStable(Shared<TutorialActionData> data) {
  // The level is looked up again on each pass because it may end during the wait. The loop then
  // stops, and the scrim opens with no cells.
  while (TutorialLookups::Match3() && TutorialLookups::Match3()->logic &&
         !TutorialLookups::Match3()->logic->IsBoardStable())
    co_await NextFrame();
  const auto board = TutorialLookups::Match3() ? TutorialLookups::Match3()->gameBoard() : nullptr;
  // An empty list still makes the scrim.
  const std::vector<BoardCoord> cells =
      board && data ? CollectCells(*board, data) : std::vector<BoardCoord>{};
  if (scrimSystem()) scrimSystem()->ScrimBoardCells(cells);
  // Completion waits for the board to settle and the scrim to open, so a following step does not
  // start over falling pieces.
  OnComplete();
}

void ScrimBoardCellsTutorialActionController::CleanUp() {
  if (scrimSystem()) scrimSystem()->ClearScrimmedBoardCells();
}

// A tile needs its type in `tileTypes` and must then pass a test that depends on the type. Type 0
// needs its colour in `specificColors`, so an empty colour list picks none of them; other types
// must be character power-up triggers if the flag is set. With types {0, 3}, colours {2} and the
// flag off, the cells are those of type 0 in colour 2 and all those of type 3.
std::vector<BoardCoord> ScrimTilesByTypeTutorialActionController::CollectCells(
    const GameBoard& board, const Shared<TutorialActionData>& actionData) const {
  const auto data = actionData.As<ScrimTilesByTypeTutorialActionData>();
  std::vector<BoardCoord> cells;
  // Data of another type fails the loop's condition at once and gives an empty list.
  for (int row = 0; data && row < board.numRows; ++row) {
    for (int col = 0; col < board.numColumns; ++col) {
      const auto tile = board.FindTile({row, col});
      if (!tile || std::ranges::find(data->tileTypes, tile->tileType) == data->tileTypes.end())
        continue;
      if (tile->tileType == 0) {
        if (std::ranges::find(data->specificColors, tile->tileColor) == data->specificColors.end())
          continue;
      } else if (data->scrimOnlyCharacterPowerUpTiles) {
        const auto trigger = tile.As<TriggerTile>();
        if (!trigger || !trigger->isCharacterPowerUpTrigger) continue;
      }
      cells.push_back({row, col});
    }
  }
  return cells;
}

std::vector<BoardCoord> ScrimBoardPiecesByTypeTutorialActionController::CollectCells(
    const GameBoard& board, const Shared<TutorialActionData>& actionData) const {
  const auto data = actionData.As<ScrimBoardPiecesByTypeTutorialActionData>();
  std::vector<BoardCoord> cells;
  for (int row = 0; data && row < board.numRows; ++row) {
    for (int col = 0; col < board.numColumns; ++col) {
      // The cast gives null for an empty cell or a piece of another class, and such cells are
      // passed over.
      const auto piece = board.Item(row, col).As<DynamicLayeredBoardPiece>();
      if (piece && piece->DoesDynamicLayeredBoardPieceContainSpecificItem(data->boardPieceTypes))
        cells.push_back({row, col});
    }
  }
  return cells;
}

}  // namespace quillmoor
