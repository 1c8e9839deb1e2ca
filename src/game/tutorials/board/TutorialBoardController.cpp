/*
 * Prepares a match-3 board for a scripted tutorial move and notices when the player has made it.
 * RunBoardConfigTutorialSetup places the pieces, repaints neighbours that would spoil the match,
 * locks the board, frees the involved cells and starts the hint routine. InitializeBoard is the
 * shared gate: it binds the current config, gathers the involved pieces and chooses which game
 * events to listen to. The destroy and move handlers compare what happened with those pieces.
 * UnLockBoard releases the tiles and hints, and OnDestroy also frees input and drops the
 * listeners.
 */
#include "game/tutorials/board/TutorialBoardController.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/legacy/extender/BoardExtenderController.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/obstacles/connections/ZRConnectionSpawner.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/controller/GameUiController.h"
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
ENGINE_DESCRIBE(TutorialBoardController) { ENGINE_FIELDS(tutorialBoardTilesLayerController); }

namespace {

bool Holds(const TileList& tiles, const Ref<AbstractTile>& tile) {
  return std::ranges::find(tiles, tile) != tiles.end();
}

bool HasManager() { return Match3Manager::IsInstanceValid(); }

/// The new piece is attached first; the old one then goes without clearing the cell.
Ref<AbstractTile> Replace(BoardCoord cell, int tileType, int colour) {
  if (!HasManager() || !Match3Manager::Instance()->BoardRenderer()) return nullptr;
  const auto board = Match3Manager::Instance()->gameBoard();
  // Looked up before the spawn, since afterwards the cell would give the new piece.
  const auto old = board ? board->FindTile(cell) : nullptr;
  const auto fresh =
      Match3Manager::Instance()->BoardRenderer()->SpawnSpecificTileAt(cell, tileType, colour);
  // The comparison keeps a piece alive if the renderer hands back the one already there.
  if (old && old != fresh) engine::Destroy(old->sceneObject);
  return fresh;
}

}  // namespace

// Answers null for a missing manager or board and for cells outside it, so callers can pass
// unchecked results of Step.
Ref<AbstractTile> TutorialBoardController::TileAt(int row, int col) {
  if (!HasManager()) return nullptr;
  const Ref<GameBoard> board = Match3Manager::Instance()->gameBoard();
  if (!board || !board->IsValidPos(row, col)) return nullptr;
  return board->FindTile({row, col});
}

// Gives the neighbouring cell, with rows counted downwards: from row 4, column 2, Up gives row 3,
// column 2, and Right gives row 4, column 3. The result may lie outside the board, which TileAt
// catches; a direction outside the four gives no cell.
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
  // The order matters: pieces are placed before the locks so the layers apply to the final ones,
  // and the whole board is locked before the involved cells are opened again. The hint comes last
  // because it has to wait for the board to settle.
  SpawnAndProtectTutorialMatch(config);
  LockBoard(config, true, false);
  UnlockInvolvedTiles(config);
  HighlightInvolvedTiles(config);
  StartRoutine(HintMatch(config));
}

bool TutorialBoardController::InitializeBoard(Shared<TutorialBoardConfig> config) {
  // A config already bound returns at once, keeping the pieces and the count gathered so far. Code
  // that has changed the board clears _currentTutorialBoardConfig first to force a new pass.
  if (config && config == _currentTutorialBoardConfig) return true;
  if (!config) return false;
  _currentTutorialBoardConfig = config;
  // Removes the listeners of the config before, so a handler is not added twice and the two ways
  // of noticing a match do not run together.
  Detach();
  _allInvolvedTiles.clear();
  _smallMatchDestroyedCount = 0;
  if (config->tutorialTiles.size() > 1) {
    Match3Logic::OnDestroyMatch.Add(this, &TutorialBoardController::OnDestroyMatch);
  } else {
    // A small match, such as a special swiped with one neighbour, is counted piece by piece.
    Match3TurnDirector::OnAnyTileDestroyed.Add(this, &TutorialBoardController::OnAnyTileDestroyed);
    Match3TurnDirector::OnNewMove.Add(this, &TutorialBoardController::OnNewMove);
  }
  for (const TutorialTile& cell : config->tutorialTiles) {
    if (const auto tile = TileAt(cell.row, cell.col)) _allInvolvedTiles.push_back(tile);
  }
  const TutorialTileToMove& move = config->tutorialTileToMove;
  const auto moved = TileAt(move.row, move.col);
  if (moved) _allInvolvedTiles.push_back(moved);
  _auxMatchTile = nullptr;
  const auto target = Step({move.row, move.col}, move.dir);
  // A swap partner is taken just when at least two pieces were found for the match and the target
  // cell holds something. Otherwise _auxMatchTile stays null and the neighbour repainting is
  // skipped.
  if (moved && target && GetPossibleMatch(config).matcheableTiles.size() > 1)
    _auxMatchTile = TileAt(target->row, target->col);
  return true;
}

PossibleMatch TutorialBoardController::GetPossibleMatch(const Shared<TutorialBoardConfig>& config) {
  PossibleMatch match;
  if (!config) return match;
  for (const TutorialTile& cell : config->tutorialTiles) {
    if (const auto tile = TileAt(cell.row, cell.col)) match.matcheableTiles.push_back(tile);
  }
  const TutorialTileToMove& move = config->tutorialTileToMove;
  match.toMoveTile = TileAt(move.row, move.col);
  if (match.toMoveTile) match.matcheableTiles.push_back(match.toMoveTile);
  match.directionToMove = move.dir;
  return match;
}

// Returns -1 when no fitting colour turns up within the allowed draws or there is no spawner, so
// callers must test for it.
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

// A repeat call with the same config is turned away until UnLockBoard clears
// _lastSpawnedTutorialBoardConfig. The colour is chosen first, then the scripted pieces, then the
// swap partner and last the neighbours, as each step judges colours set by the one before.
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
  // A partner of the tutorial colour would already put that colour where the moved piece is to go,
  // so the match could stand before the swap; it gets another colour.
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

// Repaints to the allowed colour with the fewest equal neighbours among the four. Say colours 0 to
// 3 can spawn, 1 is avoided and the neighbours are 0, 0, 2 and 1: 0 scores 2, 2 scores 1, and 3
// scores 0 and wins. If 3 could not spawn, 2 would win with 1; if 0 were the sole choice, its
// score of 2 would be refused. The new piece has type 0. False means no new piece was placed.
bool TutorialBoardController::ReplaceTileWithOtherColorTile(Ref<AbstractTile> tile,
                                                            int colorToAvoid,
                                                            int secondaryColorToAvoid) {
  if (!tile || !tile->BoardPiece() || !HasManager()) return false;
  const auto manager = Match3Manager::Instance();
  if (!manager->probabilisticSpawnController || !manager->BoardRenderer()) return false;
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
  if (best < 0 || fewest > 1) return false;
  return bool(Replace(cell, 0, best));
}

// Needs the current config to be set, as it reads the moved cell from it. Pieces beside the match
// are checked one cell out in four directions; lines that the repainting itself may create are
// left to BreakStrayMatches at the end.
void TutorialBoardController::AutoCorrectNeighborTilesOfMatch(const TileList& permanent,
                                                              const TileList& extra) {
  // Just pieces of type 0 qualify, because the replacement is itself spawned as type 0 and another
  // kind would be lost.
  const auto isCandidate = [&](const Ref<AbstractTile>& tile) {
    return tile && tile->tileType == 0 && !Holds(permanent, tile) && !Holds(extra, tile) &&
           (tile->tileColor == _tutorialColor || tile->tileColor == _auxTileColor);
  };
  const auto moved = TileAt(_currentTutorialBoardConfig->tutorialTileToMove.row,
                            _currentTutorialBoardConfig->tutorialTileToMove.col);
  for (const Ref<AbstractTile>& piece : permanent) {
    if (!piece || piece == _auxMatchTile || !piece->BoardPiece() || !piece->canHaveColor) continue;
    const BoardCoord cell = piece->BoardPiece()->BoardPosition;
    for (const auto dir : {DirectionToMoveTile::Up, DirectionToMoveTile::Right,
                           DirectionToMoveTile::Down, DirectionToMoveTile::Left}) {
      const auto next = Step(cell, dir);
      const auto neighbour = next ? TileAt(next->row, next->col) : nullptr;
      if (!isCandidate(neighbour)) continue;
      // A neighbour of the tutorial colour beside a piece that stays put need only lose that
      // colour. In the other cases both colours are barred, as the swap brings the partner to the
      // moved piece's cell: with tutorial colour 1 and partner colour 3, the repaint avoids 1 and
      // 3.
      if (neighbour->tileColor == _tutorialColor && piece != moved)
        ReplaceTileWithOtherColorTile(neighbour, _tutorialColor, -1);
      else
        ReplaceTileWithOtherColorTile(neighbour, _tutorialColor, _auxTileColor);
    }
  }
  // The partner's surroundings are checked apart because the loop above skips it. The moved piece
  // arrives in this cell, where neighbours of the tutorial colour could join the match.
  if (_auxMatchTile && _auxMatchTile->BoardPiece() && _auxMatchTile->canHaveColor) {
    const BoardCoord cell = _auxMatchTile->BoardPiece()->BoardPosition;
    for (const auto dir : {DirectionToMoveTile::Up, DirectionToMoveTile::Right,
                           DirectionToMoveTile::Down, DirectionToMoveTile::Left}) {
      const auto next = Step(cell, dir);
      const auto neighbour = next ? TileAt(next->row, next->col) : nullptr;
      if (isCandidate(neighbour))
        ReplaceTileWithOtherColorTile(neighbour, _tutorialColor, _auxTileColor);
    }
  }
  BreakStrayMatches(permanent);
}

void TutorialBoardController::BreakStrayMatches(const TileList& permanent) {
  if (!HasManager() || !Match3Manager::Instance()->logic) return;
  const Shared<MatchesFinder> finder = Match3Manager::Instance()->logic->matchesFinder;
  if (!finder) return;
  // A board where no repaint changes anything is left as it is after a few passes.
  for (int pass = 0; pass < kMostMatchBreakingPasses && finder->FindMatches(true); ++pass) {
    bool repainted = false;
    for (const Shared<Match>& match : finder->lastFoundAllMatchesCollection) {
      if (!match) continue;
      // The scripted pieces are never repainted, or the match they are to make would go.
      TileList pieces;
      for (const Ref<AbstractTile>& tile : match->GetMatch())
        if (tile && !Holds(permanent, tile)) pieces.push_back(tile);
      if (pieces.empty()) continue;
      const int count = int(pieces.size());
      const int first = Random::Range(0, count);
      repainted |= ReplaceTileWithOtherColorTile(pieces[first], _tutorialColor, _auxTileColor);
      // Four or more pieces can still hold a line of three after one repaint, so a second piece is
      // changed as well. The offset of 1 to count - 1 cannot land on the first: with count 3 and
      // first 2, offsets 1 and 2 give indices 0 and 1.
      if (match->GetMatch().size() >= 4 && count > 1) {
        const int second = (first + Random::Range(1, count)) % count;
        repainted |= ReplaceTileWithOtherColorTile(pieces[second], _tutorialColor, _auxTileColor);
      }
    }
    // Another search would find the same matches, so the passes end early.
    if (!repainted) break;
  }
}

void TutorialBoardController::LockBoard(Shared<TutorialBoardConfig> config, bool applyDarkness,
                                        bool force) {
  // The guard keeps a second call from locking the whole board again, which would close cells that
  // UnlockInvolvedTiles has opened since.
  if (!InitializeBoard(config) || config == _lastLockedTutorialBoardConfig) return;
  _lastLockedTutorialBoardConfig = config;
  LockTilesLayer(applyDarkness, force);
  LockHints();
}

std::vector<TutorialTileLayerInfo> TutorialBoardController::InvolvedCells(
    const Shared<TutorialBoardConfig>& config, bool withTutorialTiles) const {
  std::vector<TutorialTileLayerInfo> cells;
  if (withTutorialTiles) {
    for (const TutorialTile& cell : config->tutorialTiles) cells.push_back({cell.row, cell.col});
  }
  cells.push_back({config->tutorialTileToMove.row, config->tutorialTileToMove.col});
  // The partner may have moved or been destroyed since it was noted, so its cell counts just while
  // the board still has it there.
  if (_auxMatchTile && _auxMatchTile->BoardPiece()) {
    const BoardCoord at = _auxMatchTile->BoardPiece()->BoardPosition;
    if (TileAt(at.row, at.col) == _auxMatchTile) cells.push_back({at.row, at.col});
  }
  return cells;
}

void TutorialBoardController::UnlockInvolvedTiles(Shared<TutorialBoardConfig> config) {
  if (!InitializeBoard(config) || !tutorialBoardTilesLayerController) return;
  // Clearing the config first makes InitializeBoard look the pieces up again instead of returning
  // early, so the partner is the piece on the board now.
  _currentTutorialBoardConfig = nullptr;
  InitializeBoard(config);
  // Of the whole board, only the moved piece and the one it swaps with can be dragged.
  tutorialBoardTilesLayerController->UnlockTiles(InvolvedCells(config, false),
                                                 InvolvedCells(config, true));
}

void TutorialBoardController::HighlightInvolvedTiles(Shared<TutorialBoardConfig> config) {
  if (!InitializeBoard(config) || !tutorialBoardTilesLayerController ||
      config == _highlighterTutorialBoardConfig)
    return;
  _highlighterTutorialBoardConfig = config;
  tutorialBoardTilesLayerController->HighlightTiles(InvolvedCells(config, true));
}

Routine TutorialBoardController::HintMatch(Shared<TutorialBoardConfig> config) {
  if (!InitializeBoard(config)) co_return;
  // Waits at least one frame, then until the logic calls the board stable, so the hint is built
  // from pieces at rest.
  co_await NextFrame();
  while (HasManager() && Match3Manager::Instance()->logic &&
         !Match3Manager::Instance()->logic->IsBoardStable())
    co_await NextFrame();
  LockHints();
  // While the tutorial's own hold on the hints lasts this shows nothing: the hand is the guide.
  if (HasManager() && Match3Manager::Instance()->hintsController)
    Match3Manager::Instance()->hintsController->ShowSpecificHint(GetPossibleMatch(config));
}

void TutorialBoardController::LockTilesLayer(bool applyDarkness, bool force) {
  if (tutorialBoardTilesLayerController)
    tutorialBoardTilesLayerController->LockAll(applyDarkness, force);
}

void TutorialBoardController::UnlockTiles(const std::vector<TutorialTileLayerInfo>& tiles) {
  if (tutorialBoardTilesLayerController)
    tutorialBoardTilesLayerController->UnlockTiles(tiles, tiles);
}

void TutorialBoardController::HighlightTiles(const std::vector<TutorialTileLayerInfo>& tiles) {
  if (!tutorialBoardTilesLayerController) return;
  tutorialBoardTilesLayerController->HighlightTiles(tiles);
  // Recorded so that DarkenHighlightedTiles can undo it. The same cell may be listed twice;
  // DarkenTiles erases each copy.
  _highlightedTiles.insert(_highlightedTiles.end(), tiles.begin(), tiles.end());
}

void TutorialBoardController::DarkenTiles(const std::vector<TutorialTileLayerInfo>& tiles) {
  if (!tutorialBoardTilesLayerController) return;
  tutorialBoardTilesLayerController->DarkenTiles(tiles);
  std::erase_if(_highlightedTiles, [&](const TutorialTileLayerInfo& cell) {
    return std::ranges::find(tiles, cell) != tiles.end();
  });
}

void TutorialBoardController::DarkenHighlightedTiles() {
  // Passes a copy, since DarkenTiles erases from _highlightedTiles while reading its argument.
  DarkenTiles(std::vector(_highlightedTiles));
  _highlightedTiles.clear();
}

bool TutorialBoardController::IsHighlightedTile(int row, int col) const {
  return std::ranges::find(_highlightedTiles, TutorialTileLayerInfo{row, col}) !=
         _highlightedTiles.end();
}

// Does nothing without a layer controller. Clearing the spawn and lock guards lets the same config
// be spawned and locked again later.
void TutorialBoardController::UnLockBoard() {
  if (!tutorialBoardTilesLayerController) return;
  tutorialBoardTilesLayerController->UnlockAll();
  UnlockHints();
  if (_tapOnlyTile) _tapOnlyTile->SetIsUserMoveable(true);
  _tapOnlyTile = nullptr;
  _lastLockedTutorialBoardConfig = nullptr;
  _lastSpawnedTutorialBoardConfig = nullptr;
}

// Locks the board first, then opens the one cell and switches off dragging on its piece, so that
// it answers to a tap. _tapOnlyTile is noted just if the piece could be dragged before, so
// UnLockBoard restores no more than was changed here.
void TutorialBoardController::SetupTapAtTile(BoardCoord tilePos, int tileType) {
  Ref<AbstractTile> tile = TileAt(tilePos.row, tilePos.col);
  if (tile && tile->tileType != tileType) tile = Replace(tilePos, tileType, 0);
  LockTilesLayer(true, false);
  LockHints();
  UnlockTiles({{tilePos.row, tilePos.col}});
  if (tile && tile->IsUserMoveable()) {
    tile->SetIsUserMoveable(false);
    _tapOnlyTile = tile;
  }
}

void TutorialBoardController::SetupDoubleTapAtTile(Vec2Int tilePos, int tileType) {
  // x is the column and y the row: a tilePos with x 3 and y 5 means row 5, column 3.
  const BoardCoord cell{tilePos.y, tilePos.x};
  Ref<AbstractTile> tile = TileAt(cell.row, cell.col);
  if (tile && tile->tileType != tileType) tile = Replace(cell, tileType, 0);
  LockTilesLayer(true, false);
  LockHints();
  if (tile && tile->IsUserMoveable()) {
    tile->SetIsUserMoveable(false);
    _tapOnlyTile = tile;
  }
}

void TutorialBoardController::OnDestroyMatch(Shared<Match> match) {
  if (!match) return;
  const TileList& tiles = match->GetMatch();
  // The match counts as the scripted one when it holds every involved piece; more pieces may be in
  // it. The emptiness test is needed because all_of is true for an empty list.
  const bool scripted = !_allInvolvedTiles.empty() &&
                        std::ranges::all_of(_allInvolvedTiles, [&](const Ref<AbstractTile>& tile) {
                          return Holds(tiles, tile);
                        });
  if (scripted) OnMatchDone();
  if (!currentGroupId.empty()) LockInput();
}

void TutorialBoardController::OnAnyTileDestroyed(Ref<AbstractTile> tile) {
  if (!HasManager() || !Match3Manager::Instance()->match3TurnDirector) return;
  Match3Manager::Instance()->match3TurnDirector->LockDestroyTurn(
      this, TurnStates::Basic, 0, Bind(this, [this, tile] {
        // The second involved piece brings the count to 2 and reports the match; pieces outside
        // the script add nothing.
        if (Holds(_allInvolvedTiles, tile)) ++_smallMatchDestroyedCount;
        if (_smallMatchDestroyedCount >= 2) OnMatchDone();
      }));
}

// Reports the switch when both swapped pieces are involved ones, in either order. The hold on the
// move turn is released in both cases, or it would outlast an unscripted swap.
void TutorialBoardController::OnNewMove(Ref<AbstractTile> tileA, Ref<AbstractTile> tileB) {
  if (!HasManager() || !Match3Manager::Instance()->match3TurnDirector) return;
  const Ref<Match3TurnDirector> director = Match3Manager::Instance()->match3TurnDirector;
  director->LockMoveTurn(this, TurnStates::Basic, 0, Bind(this, [this, tileA, tileB, director] {
                           if (Holds(_allInvolvedTiles, tileA) && Holds(_allInvolvedTiles, tileB))
                             OnSwitchDone();
                           if (director) director->UnlockMoveTurn(this, TurnStates::Basic);
                         }));
}

// The flag lets repeated calls take a single hold, so one UnlockInput is enough to undo them.
// Input, shuffling and the event system are shut together and reopened together.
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

// The flag is set only after the controller has been told, so a call made before the controller
// exists can be tried again.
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

// Gives the position of the moved cell's board piece, not of the tile in it. A zero vector means
// the config or cell could not be resolved.
Vec3 TutorialBoardController::GetMatchPosition(Shared<TutorialBoardConfig> config) {
  if (!InitializeBoard(config)) return {};
  const auto piece = GetBoardPiece(config->tutorialTileToMove.row, config->tutorialTileToMove.col);
  return piece ? piece->transform->Position() : Vec3{};
}

DirectionToMoveTile TutorialBoardController::GetMatchDirection(Shared<TutorialBoardConfig> config) {
  return InitializeBoard(config) ? config->tutorialTileToMove.dir : DirectionToMoveTile::None;
}

// Searches the board row by row for this very piece. A null tile, a missing board or a tile no
// longer on it gives nullopt.
std::optional<TutorialTileLayerInfo> TutorialBoardController::SearchTutorialLayerInfo(
    Ref<AbstractTile> tile) const {
  const auto board = HasManager() ? Match3Manager::Instance()->gameBoard() : nullptr;
  for (int row = 0; tile && board && row < board->numRows; ++row) {
    for (int col = 0; col < board->numColumns; ++col)
      if (board->FindTile({row, col}) == tile) return TutorialTileLayerInfo{row, col};
  }
  return std::nullopt;
}

std::vector<Vec3> TutorialBoardController::GetTilesInfoPosition(
    const std::vector<TutorialTileLayerInfo>& cells) const {
  std::vector<Vec3> positions;
  for (const TutorialTileLayerInfo& cell : cells) positions.push_back(GetTileInfoPosition(cell));
  return positions;
}

Vec3 TutorialBoardController::GetTileInfoPosition(TutorialTileLayerInfo cell) const {
  const auto piece = GetBoardPiece(cell.row, cell.col);
  return piece ? piece->transform->Position() : Vec3{};
}

Ref<Match3BoardPiece> TutorialBoardController::GetBoardPiece(int row, int col) const {
  const auto board = HasManager() ? Match3Manager::Instance()->gameBoard() : nullptr;
  return board && board->IsValidPos(row, col) ? board->Item(row, col) : nullptr;
}

// Finds the spawner on first use and keeps it; while none exists, each call searches again.
Ref<ZRConnectionSpawner> TutorialBoardController::GetConnectionSpawner() {
  if (!_connectionSpawner) {
    const auto spawners = FindComponents<ZRConnectionSpawner>();
    if (!spawners.empty()) _connectionSpawner = spawners.front();
  }
  return _connectionSpawner;
}

void TutorialBoardController::SetBoardExtenderControllerCurrentTiles(int count) {
  const auto board = HasManager() ? Match3Manager::Instance()->ActiveBoard() : nullptr;
  if (!board) return;
  for (const auto& controller : board->abstractBoardControllers) {
    if (const auto extender = controller.As<BoardExtenderController>()) {
      extender->SetCurrentDestroyTiles(count);
      return;
    }
  }
}

void TutorialBoardController::HandleOnStartRunningTutorials() {
  const auto screen = ZRGame::CurrentUI();
  if (screen && screen->pauseButtonContainer) screen->pauseButtonContainer->SetActive(false);
}

void TutorialBoardController::HandleOnFinishRunningTutorials() {
  const auto screen = ZRGame::CurrentUI();
  if (screen && screen->pauseButtonContainer) screen->pauseButtonContainer->SetActive(true);
}

// Takes off the listeners of both kinds without asking which InitializeBoard added, so it suits a
// change of config and destruction alike.
void TutorialBoardController::Detach() {
  Match3Logic::OnDestroyMatch.Remove(this, &TutorialBoardController::OnDestroyMatch);
  Match3TurnDirector::OnAnyTileDestroyed.Remove(this, &TutorialBoardController::OnAnyTileDestroyed);
  Match3TurnDirector::OnNewMove.Remove(this, &TutorialBoardController::OnNewMove);
}

// Gives the holds back before the component goes. The events are static and outlive this object,
// so its handlers must come off too.
void TutorialBoardController::OnDestroy() {
  UnLockBoard();
  UnlockInput();
  Detach();
  Singleton::OnDestroy();
}

}  // namespace quillmoor
