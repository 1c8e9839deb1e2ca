#include "game/tutorials/board/TutorialBoardController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialTile) { ENGINE_FIELDS(row, col, tileType, layers); }
ENGINE_DESCRIBE(TutorialTileToMove) { ENGINE_FIELDS(row, col, tileType, dir); }
ENGINE_DESCRIBE(ExtraTutorialTile) { ENGINE_FIELDS(row, col, canBeLocked); }
ENGINE_DESCRIBE(TutorialBoardConfig) {
  ENGINE_FIELDS(useRandomColor, specificColor, spawnsTilesForTutorials, lockOppositeSwap,
                tutorialTiles, tutorialTileToMove, extraTilesToHighlight,
                hasAutoCorrectNeighborTiles, turnScrimBackOnAfterMatch, lockBoardAfterMatch);
}
ENGINE_DESCRIBE(TutorialBoardController) {}

namespace {

bool Holds(const TileList& tiles, const Ref<AbstractTile>& tile) {
  return std::ranges::find(tiles, tile) != tiles.end();
}

bool HasManager() { return Match3Manager::IsInstanceValid(); }

/// The new piece is attached first; the old one then goes without clearing the cell.
Ref<AbstractTile> Replace(BoardCoord cell, int tileType, int colour) {
  if (!HasManager() || !Match3Manager::Instance()->BoardRenderer()) return nullptr;
  const auto board = Match3Manager::Instance()->gameBoard();
  const auto old = board ? board->FindTile(cell) : nullptr;
  const auto fresh =
      Match3Manager::Instance()->BoardRenderer()->SpawnSpecificTileAt(cell, tileType, colour);
  if (old && old != fresh) engine::Destroy(old->sceneObject);
  return fresh;
}

}  // namespace

Ref<AbstractTile> TutorialBoardController::TileAt(int row, int col) {
  if (!HasManager()) return nullptr;
  const Ref<GameBoard> board = Match3Manager::Instance()->gameBoard();
  if (!board || !board->IsValidPos(row, col)) return nullptr;
  return board->FindTile({row, col});
}

std::optional<BoardCoord> TutorialBoardController::Step(BoardCoord cell, DirectionToMoveTile dir) {
  switch (dir) {
    case DirectionToMoveTile::Up:
      return BoardCoord{cell.row - 1, cell.col};
    case DirectionToMoveTile::Right:
      return BoardCoord{cell.row, cell.col + 1};
    case DirectionToMoveTile::Down:
      return BoardCoord{cell.row + 1, cell.col};
    case DirectionToMoveTile::Left:
      return BoardCoord{cell.row, cell.col - 1};
    default:
      return std::nullopt;
  }
}

void TutorialBoardController::RunBoardConfigTutorialSetup(Shared<TutorialBoardConfig> config) {
  SpawnAndProtectTutorialMatch(config);
  LockBoard(config);
  UnlockInvolvedTiles(config);
}

bool TutorialBoardController::InitializeBoard(Shared<TutorialBoardConfig> config) {
  if (config && config == _currentTutorialBoardConfig) return true;
  if (!config) return false;
  _currentTutorialBoardConfig = config;
  Match3Logic::OnDestroyMatch.Remove(this, &TutorialBoardController::OnDestroyMatch);
  Match3Logic::OnDestroyMatch.Add(this, &TutorialBoardController::OnDestroyMatch);
  _allInvolvedTiles.clear();
  for (const TutorialTile& cell : config->tutorialTiles) {
    if (const auto tile = TileAt(cell.row, cell.col)) _allInvolvedTiles.push_back(tile);
  }
  const TutorialTileToMove& move = config->tutorialTileToMove;
  if (const auto tile = TileAt(move.row, move.col)) _allInvolvedTiles.push_back(tile);
  _auxMatchTile = nullptr;
  if (const auto target = Step({move.row, move.col}, move.dir))
    _auxMatchTile = TileAt(target->row, target->col);
  return true;
}

int TutorialBoardController::DrawColourOtherThan(int avoid, int alsoAvoid) const {
  if (!HasManager() || !Match3Manager::Instance()->probabilisticSpawnController) return -1;
  const auto spawner = Match3Manager::Instance()->probabilisticSpawnController;
  // A rule of one colour has nothing else to give: the piece then stays as it is.
  for (int draw = 0; draw < kMostColourDraws; ++draw) {
    const int colour = spawner->GetRandomUnweightedTileColor();
    if (colour != avoid && colour != alsoAvoid) return colour;
  }
  return -1;
}

void TutorialBoardController::SpawnAndProtectTutorialMatch(Shared<TutorialBoardConfig> config) {
  if (!InitializeBoard(config) || config == _lastSpawnedTutorialBoardConfig || !HasManager())
    return;
  _lastSpawnedTutorialBoardConfig = config;
  const auto manager = Match3Manager::Instance();
  TileList permanent, extra;
  for (const ExtraTutorialTile& cell : config->extraTilesToHighlight) {
    if (const auto tile = TileAt(cell.row, cell.col)) extra.push_back(tile);
  }
  _tutorialColor = config->specificColor;
  if (config->useRandomColor && manager->probabilisticSpawnController)
    _tutorialColor = manager->probabilisticSpawnController->GetRandomUnweightedTileColor();
  const Ref<Match3BoardRenderer> renderer = manager->BoardRenderer();
  if (config->spawnsTilesForTutorials && renderer) {
    for (const TutorialTile& cell : config->tutorialTiles) {
      if (const auto tile = Replace({cell.row, cell.col}, cell.tileType, _tutorialColor))
        permanent.push_back(tile);
    }
    // The involved pieces are the new ones now.
    _currentTutorialBoardConfig = nullptr;
    InitializeBoard(config);
  } else {
    permanent = _allInvolvedTiles;
  }
  if (!_auxMatchTile) return;
  _auxTileColor = _auxMatchTile->tileColor;
  if (!config->hasAutoCorrectNeighborTiles) return;
  if (_auxTileColor == _tutorialColor && renderer) {
    const int colour = DrawColourOtherThan(_tutorialColor, -1);
    if (colour >= 0) {
      _auxMatchTile =
          Replace(_auxMatchTile->BoardPiece()->BoardPosition, _auxMatchTile->tileType, colour);
      _auxTileColor = colour;
    }
  }
  if (_auxMatchTile) permanent.push_back(_auxMatchTile);
  for (int pass = 0; pass < AUTO_CORRECT_NEIGHBOUR_ITERATIONS; ++pass)
    AutoCorrectNeighborTilesOfMatch(permanent, extra);
}

void TutorialBoardController::ReplaceTileWithOtherColorTile(Ref<AbstractTile> tile,
                                                            int colorToAvoid,
                                                            int secondaryColorToAvoid) {
  if (!tile || !tile->BoardPiece() || !HasManager()) return;
  const auto manager = Match3Manager::Instance();
  if (!manager->probabilisticSpawnController || !manager->BoardRenderer()) return;
  const BoardCoord cell = tile->BoardPiece()->BoardPosition;
  int best = -1, fewest = 5;
  for (const int colour : manager->probabilisticSpawnController->GetAllSpawnableColors()) {
    if (colour == colorToAvoid || colour == secondaryColorToAvoid) continue;
    int count = 0;
    for (const auto dir : {DirectionToMoveTile::Up, DirectionToMoveTile::Right,
                           DirectionToMoveTile::Down, DirectionToMoveTile::Left}) {
      const auto next = Step(cell, dir);
      const auto neighbour = next ? TileAt(next->row, next->col) : nullptr;
      if (neighbour && neighbour->tileColor == colour) ++count;
    }
    if (count < fewest) best = colour, fewest = count;
  }
  if (best < 0 || fewest > 1) return;
  Replace(cell, 0, best);
}

void TutorialBoardController::AutoCorrectNeighborTilesOfMatch(const TileList& permanent,
                                                              const TileList& extra) {
  const auto isCandidate = [&](const Ref<AbstractTile>& tile) {
    return tile && tile->tileType == 0 && !Holds(permanent, tile) && !Holds(extra, tile) &&
           (tile->tileColor == _tutorialColor || tile->tileColor == _auxTileColor);
  };
  for (const Ref<AbstractTile>& piece : permanent) {
    if (!piece || !piece->BoardPiece() || !piece->canHaveColor) continue;
    const BoardCoord cell = piece->BoardPiece()->BoardPosition;
    for (const auto dir : {DirectionToMoveTile::Up, DirectionToMoveTile::Right,
                           DirectionToMoveTile::Down, DirectionToMoveTile::Left}) {
      const auto next = Step(cell, dir);
      const auto neighbour = next ? TileAt(next->row, next->col) : nullptr;
      if (!isCandidate(neighbour)) continue;
      if (piece == _auxMatchTile)
        ReplaceTileWithOtherColorTile(neighbour, _tutorialColor, _auxTileColor);
      else if (neighbour->tileColor == _tutorialColor)
        ReplaceTileWithOtherColorTile(neighbour, _tutorialColor, -1);
      else
        ReplaceTileWithOtherColorTile(neighbour, _tutorialColor, _auxTileColor);
    }
  }
}

void TutorialBoardController::LockBoard(Shared<TutorialBoardConfig> config) {
  if (!InitializeBoard(config) || config == _lastLockedTutorialBoardConfig) return;
  _lastLockedTutorialBoardConfig = config;
  LockHints();
}

void TutorialBoardController::UnlockInvolvedTiles(Shared<TutorialBoardConfig> config) {
  if (!InitializeBoard(config)) return;
  TileList movable;
  if (const auto moved = TileAt(config->tutorialTileToMove.row, config->tutorialTileToMove.col))
    movable.push_back(moved);
  if (_auxMatchTile) movable.push_back(_auxMatchTile);
  // Of the whole board, only the moved piece and the one it swaps with can be dragged.
  StartRoutine(LockWhenStable(movable));
}

Routine TutorialBoardController::LockWhenStable(TileList except) {
  while (HasManager() && Match3Manager::Instance()->logic &&
         !Match3Manager::Instance()->logic->IsBoardStable())
    co_await NextFrame();
  LockAll(except);
}

void TutorialBoardController::LockAll(const TileList& except) {
  UnlockAll();
  if (!HasManager() || !Match3Manager::Instance()->gameBoard()) return;
  const Ref<GameBoard> board = Match3Manager::Instance()->gameBoard();
  for (int row = 0; row < board->numRows; ++row) {
    for (int col = 0; col < board->numColumns; ++col) {
      const auto tile = TileAt(row, col);
      if (!tile || tile->ignoresDragAttempts || Holds(except, tile)) continue;
      tile->ignoresDragAttempts = true;
      _lockedTiles.push_back(tile);
    }
  }
  _boardLocked = true;
}

void TutorialBoardController::UnlockAll() {
  for (const Ref<AbstractTile>& tile : std::exchange(_lockedTiles, {})) {
    if (tile) tile->ignoresDragAttempts = false;
  }
  _boardLocked = false;
}

void TutorialBoardController::UnLockBoard() {
  StopAllRoutines();
  UnlockAll();
  UnlockHints();
  _lastLockedTutorialBoardConfig = nullptr;
  _lastSpawnedTutorialBoardConfig = nullptr;
}

void TutorialBoardController::SetupTapAtTile(BoardCoord tilePos, int tileType) {
  Ref<AbstractTile> tile = TileAt(tilePos.row, tilePos.col);
  if (tile && tile->tileType != tileType) tile = Replace(tilePos, tileType, 0);
  LockHints();
  LockAll(tile ? TileList{tile} : TileList{});
  if (tile) tile->SetIsUserMoveable(false);
}

void TutorialBoardController::SetupDoubleTapAtTile(Vec2Int tilePos, int tileType) {
  SetupTapAtTile({tilePos.y, tilePos.x}, tileType);
}

void TutorialBoardController::OnDestroyMatch(Shared<Match> match) {
  if (!match || _allInvolvedTiles.empty()) return;
  const TileList& tiles = match->GetMatch();
  const bool scripted = std::ranges::all_of(
      _allInvolvedTiles, [&](const Ref<AbstractTile>& tile) { return Holds(tiles, tile); });
  if (scripted) OnMatchDone();
}

void TutorialBoardController::LockInput() {
  if (std::exchange(_inputLocked, true) || !HasManager()) return;
  const auto manager = Match3Manager::Instance();
  if (manager->tileSwitchInput) manager->tileSwitchInput->DisableInput(this);
  if (manager->boardShuffleController) manager->boardShuffleController->BlockShuffle(this);
  if (BlackBoard::IsInstanceValid()) BlackBoard::Instance()->LockEventSystem();
}

void TutorialBoardController::UnlockInput() {
  if (!std::exchange(_inputLocked, false) || !HasManager()) return;
  const auto manager = Match3Manager::Instance();
  if (manager->tileSwitchInput) manager->tileSwitchInput->EnableInput(this);
  if (manager->boardShuffleController) manager->boardShuffleController->UnblockShuffle(this);
  if (BlackBoard::IsInstanceValid()) BlackBoard::Instance()->UnlockEventSystem();
}

void TutorialBoardController::LockHints() {
  if (_hintsLocked || !HasManager() || !Match3Manager::Instance()->hintsController) return;
  Match3Manager::Instance()->hintsController->StopHintTiles(this, true);
  _hintsLocked = true;
}

void TutorialBoardController::UnlockHints() {
  if (!_hintsLocked || !HasManager() || !Match3Manager::Instance()->hintsController) return;
  Match3Manager::Instance()->hintsController->ShowHint(this, true);
  _hintsLocked = false;
}

void TutorialBoardController::Detach() {
  Match3Logic::OnDestroyMatch.Remove(this, &TutorialBoardController::OnDestroyMatch);
}

void TutorialBoardController::OnDestroy() {
  UnLockBoard();
  UnlockInput();
  Detach();
}

}  // namespace quillmoor
