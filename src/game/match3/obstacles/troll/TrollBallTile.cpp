/*
 * Rolls a troll ball along its path, one stretch for each hit it takes at rest, and makes it jump
 * onto the structure at the end. SetUpTrollPath collects the cells to follow once the structures
 * exist, and HittingTile starts a tween sequence that BuildRoll plans in full beforehand. While it
 * runs, the trigger listener reports the tiles and cells the ball meets. Tiles are noted on the
 * way and destroyed when the sequence ends, in FinishRoll or LandOnStructure. Cells marked and
 * tiles held for the roll are kept in lists, which must be worked off afterwards or they would
 * stay blocked.
 */
#include "game/match3/obstacles/troll/TrollBallTile.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/audio/AudioManager.h"
#include "game/audio/mappers/LevelAudioGate.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/covers/FogBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/snow/SnowConeTile.h"
#include "game/match3/obstacles/splitters/SplittersTile.h"
#include "game/match3/obstacles/troll/TrollBallStructure.h"
#include "game/match3/obstacles/troll/TrollBallStructureController.h"
#include "game/match3/obstacles/troll/TrollBallTileRenderer.h"
#include "game/match3/obstacles/troll/TrollPathBoardPieceRenderer.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(TrollBallTile) {
  ENGINE_FIELDS(_tilesTriggerListener, _pathWayTravelDistance, _trollBallTravelSpeed,
                _trollBallJumpSpeed, _trollBallMovementEaseCurve, _trollBallRollingAudio,
                _trollBallJumpAudio, _trollBallJumpSortingLayer);
}

namespace {

// Stays silent for an empty key and once the level is over.
void PlaySound(const std::string& key) {
  if (!key.empty() && !LevelAudioGate::IsLevelOver()) AudioManager::Play(key);
}

// OnDestroy gets here through ResetMarkedCells, possibly while the level is being torn down, so
// the manager and the board are both checked.
Ref<Match3BoardPiece> PieceAt(BoardCoord cell) {
  if (!Match3Manager::IsInstanceValid()) return nullptr;
  const auto board = Match3Manager::Instance()->gameBoard();
  return board ? board->FindPiece(cell) : nullptr;
}

}  // namespace

// Setting up.

void TrollBallTile::InitComponent() {
  hasSpawnData = false;
  Base::InitComponent();
  _dropTileType = TileTypeAsset::Current()->GetTileByName(DROP_TILE_NAME);
  _trollBallStructureController = TrollBallStructureController::Find();
  // Once the structures are up, their event has been raised, and a ball that waited for it would
  // be left without a path.
  if (_trollBallStructureController &&
      _trollBallStructureController->GetHasTrollBallStructuresBeenInstantiated()) {
    // It has come out of a crate, say, and its path was drawn with the others.
    _dynamicTrollBallTile = true;
    StartRoutine(SetUpTrollPathOnceOnBoard());
  } else {
    // The handler runs inside the controller's InitComponent, when the structures are already in
    // its list.
    TrollBallStructureController::OnSetUpTrollBallTargetStructures.Add(this, &Self::SetUpTrollPath);
  }
}

void TrollBallTile::InitRenderer() {
  _trollBallTileRenderer = BlockerRenderer().As<TrollBallTileRenderer>();
  if (!_trollBallTileRenderer) return;
  _trollBallTileRenderer->Init({NumLayers, this});
  if (const auto sprite = _trollBallTileRenderer->trollBallSpriteRenderer())
    sprite->SetEnabled(false);
  _trollBallTileRenderer->SetTrollBallRollingAnimation(
      TrollPathBoardPieceRenderer::TROLL_PATH_ROTATION_180);
}

// The path is looked up by the ball's cell, so a new ball has to wait until it has been given one.
Routine TrollBallTile::SetUpTrollPathOnceOnBoard() {
  while (!BoardPiece()) co_await NextFrame();
  SetUpTrollPath();
}

void TrollBallTile::SetUpTrollPath() {
  if (!_dynamicTrollBallTile)
    TrollBallStructureController::OnSetUpTrollBallTargetStructures.RemoveAll(this);
  // The controller may not have been found when the ball was initialised, so it is looked for once
  // more.
  if (!_trollBallStructureController)
    _trollBallStructureController = TrollBallStructureController::Find();
  if (!_trollBallStructureController || !BoardPiece()) return;
  _trollBallStartingTrollBoardCoord = BoardPiece()->BoardPosition;
  const auto [row, col] = _trollBallStartingTrollBoardCoord;
  const auto path = _trollBallStructureController->GetTrollBallTilePathWay(row, col);
  if (path.size() < 2) return Log::Warning("The troll ball at [{},{}] has no path", row, col);
  std::vector<Ref<TrollPathBoardPieceRenderer>> followed;
  // Leaves out the last cell, which lies under the structure: a path of 5 cells gives 4 to follow,
  // and the jump covers the rest.
  for (size_t index = 0; index + 1 < path.size(); ++index) {
    const auto renderer = TrollBallStructureController::PathRendererAt(path[index].Coord());
    // One gap rejects the whole path. The member list is filled only from a complete one, so it
    // stays as it was, and a ball with an empty list absorbs its hits.
    if (!renderer) {
      return Log::Error("The troll path from [{},{}] has no path at [{},{}]", row, col,
                        path[index].Row, path[index].Col);
    }
    followed.push_back(renderer);
  }
  _trollBallBoardPiecesToFollow = std::move(followed);
  _trollStructureCellPos = path.back();
  _targetTrollBallStructure = _trollBallStructureController->GetTrollBallStructure(
      _trollStructureCellPos.Row, _trollStructureCellPos.Col);
  if (!_dynamicTrollBallTile) {
    _trollBallStructureController->SetUpIndividualTrollPaths(_trollBallBoardPiecesToFollow,
                                                             _trollStructureCellPos.Coord());
  }
}

int TrollBallTile::FollowedIndexOf(Ref<Match3BoardPiece> piece) const {
  for (int index = 0; index < std::ssize(_trollBallBoardPiecesToFollow); ++index) {
    const auto& renderer = _trollBallBoardPiecesToFollow[index];
    if (renderer && piece && renderer->trollPathAbstractBoardPiece() == piece) return index;
  }
  return -1;
}

// Gives null for an index outside the path, so callers can pass the -1 of a failed lookup or the
// index after the last cell without checking first.
Ref<Match3BoardPiece> TrollBallTile::FollowedPiece(int index) const {
  if (index < 0 || index >= std::ssize(_trollBallBoardPiecesToFollow)) return nullptr;
  const auto& renderer = _trollBallBoardPiecesToFollow[index];
  return renderer ? renderer->trollPathAbstractBoardPiece() : nullptr;
}

// Hits.

void TrollBallTile::HitTile() {
  // In a dark cell the hit is dropped entirely: no layer change, no roll and no event.
  if (BoardPiece() && BoardPiece()->GetIfBoardPieceHasDarkness()) return;
  _wasHit = true;
  SetCantBeTarget(false);
  HittingTile();
  OnWasBlockerHit(this);
}

void TrollBallTile::HittingTile() {
  // Raised by each hit that gets this far, even one absorbed below. LandOnStructure sets the count
  // to 0 before it destroys the ball.
  ++NumLayers;
  // An effect's hit marks the ball as broken; it takes the hit as a push instead.
  if (tileGraphicController) tileGraphicController->DestroyHitByTriggerRenderer();
  // Hits while it rolls are absorbed, and so are those of a ball that has nowhere to go.
  if (_trollBallIsMoving || _trollBallBoardPiecesToFollow.empty() || !_targetTrollBallStructure)
    return;
  // Set before the roll is built, so a further hit cannot start a second sequence. FinishRoll
  // clears it; after a landing it stays set until the ball is gone.
  _trollBallIsMoving = true;
  if (_trollBallTileRenderer) _trollBallTileRenderer->HitTrollBallParticleEffect();
  ListenToTrigger(true);
  BuildRoll();
  UnsettleBoard();
}

void TrollBallTile::UnsettleBoard() {
  if (!Match3Manager::IsInstanceValid()) return;
  if (const auto logic = Match3Manager::Instance()->logic) logic->TryCheckStableBoard();
}

void TrollBallTile::ListenToTrigger(bool listen) {
  const auto trigger = _tilesTriggerListener;
  if (!trigger) return;
  // Removing the handlers first keeps a repeated call from adding them twice.
  RemoveAll(this, trigger->OnTileEntered, trigger->OnBoardPieceEntered, trigger->OnBoardPieceExit);
  if (!listen) return;
  trigger->OnTileEntered.Add(this, &Self::HandleOnTileEntered);
  trigger->OnBoardPieceEntered.Add(this, &Self::HandleOnBoardPieceEntered);
  trigger->OnBoardPieceExit.Add(this, &Self::HandleOnBoardPieceExit);
}

// Plans the whole stretch at once. Cells are marked and tiles held now, before the first tween
// runs, while the looks and sounds of each step wait for its OnStart.
void TrollBallTile::BuildRoll() {
  const tween::Sequence roll(this);
  const int followed = static_cast<int>(_trollBallBoardPiecesToFollow.size());
  for (int step = 0; step < _pathWayTravelDistance; ++step) {
    // Advanced before use, so it names the cell this step reaches. With 4 followed cells, a travel
    // distance of 3 and the ball at 0, the steps reach 1, 2 and 3; the next hit gets 4, which is
    // past the list, and jumps.
    const int position = ++_currentTrollBallPathPos;
    if (position >= followed) {
      const auto last = _trollBallBoardPiecesToFollow[followed - 1];
      const int direction =
          last->GetLastPathPieceDirection(_trollStructureCellPos.Row, _trollStructureCellPos.Col);
      const Vec3 target = _targetTrollBallStructure->GetTrollBallStructureEndPosition(direction);
      roll.Append(tween::LocalMove(this, target, _trollBallJumpSpeed)
                      .SetEase(_trollBallMovementEaseCurve)
                      .OnStart(this, [this, direction] { StartJump(direction); })
                      .OnComplete(this, [this] { _trollBallHasReachedStructure = true; }));
      // The jump ends the roll even if travel distance is left over.
      break;
    }
    const auto renderer = _trollBallBoardPiecesToFollow[position];
    const auto cell = renderer->trollPathAbstractBoardPiece();
    cell->SetIfBoardPieceHasTrollBall(true);
    cell->boardPieceCantBeTarget = true;
    // Holds the tile in its cell so that it does not fall away before the ball arrives.
    // ReleaseTilesLeftBehind frees those that survive.
    if (const auto tile = cell->Tile(); tile && tile->gravity) {
      tile->gravity->SetAffectedByGravity(false);
      tile->SetCantBeTarget(true);
      _tilesHeldOnPath.push_back(tile);
    }
    _cellPosPathsToReset.push_back({cell->BoardPosition.row, cell->BoardPosition.col});
    // Reached only if no jump has cut the roll short, so a roll that ends on the structure has no
    // stopping cell.
    if (step == _pathWayTravelDistance - 1) {
      renderer->trollBallStopsOnBoardPiece = true;
      _cellPosTrollBallStopsOn = CellPos{cell->BoardPosition.row, cell->BoardPosition.col};
    }
    // The direction depends on the cell the ball comes from; position is at least 1 here when
    // counting starts from 0.
    const int direction = renderer->GetNextTrollPathBoardPieceShape(
        _trollBallBoardPiecesToFollow[position - 1]->trollPathBoardCoord());
    roll.Append(tween::LocalMove(this, cell->LocalPosition(), _trollBallTravelSpeed)
                    .SetEase(Ease::Linear)
                    .OnStart(this, [this, direction] {
                      // For TROLL_PATH_ROTATION_360 the ball keeps the rolling animation it
                      // already has.
                      if (_trollBallTileRenderer &&
                          direction != TrollPathBoardPieceRenderer::TROLL_PATH_ROTATION_360)
                        _trollBallTileRenderer->SetTrollBallRollingAnimation(direction);
                    }));
  }

  if (!_trollBallRollingAudio.empty() && AudioManager::Instance() &&
      !LevelAudioGate::IsLevelOver()) {
    // The source is kept because the sound has to be paused when the ball stops and stopped when
    // it lands.
    _rollingAudioSource = AudioManager::Instance()->GetAudioKeyAudioSource(_trollBallRollingAudio);
    if (_rollingAudioSource) _rollingAudioSource->Play();
  }
  // The cell being left still carries its ball mark from the last stop, since ResetMarkedCells
  // spares the stopping cell. Listing it here clears it after this roll.
  if (BoardPiece()) {
    const BoardCoord here = BoardPiece()->BoardPosition;
    _cellPosPathsToReset.push_back({here.row, here.col});
  }
  // The jump can only be the last step, and its completion sets the flag, so the flag tells how
  // the roll ended.
  roll.OnComplete(this, [this] {
    if (_trollBallHasReachedStructure) return LandOnStructure();
    FinishRoll();
  });
}

void TrollBallTile::StartJump(int direction) {
  PlaySound(_trollBallJumpAudio);
  std::vector<Ref<SpriteRenderer>> sprites;
  if (_trollBallTileRenderer) {
    sprites = _trollBallTileRenderer->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    const auto ball = _trollBallTileRenderer->trollBallSpriteRenderer();
    // The ball's sprite may already be among the children; adding it twice would raise its sorting
    // order by 2.
    if (ball && !std::ranges::count(sprites, ball)) sprites.push_back(ball);
  }
  for (const auto& sprite : sprites) {
    sprite->sortingLayer = _trollBallJumpSortingLayer;
    // Raising each sprite by one keeps their order among themselves.
    ++sprite->sortingOrder;
  }
  if (_trollBallTileRenderer && direction != TrollPathBoardPieceRenderer::TROLL_PATH_ROTATION_360)
    _trollBallTileRenderer->SetTrollBallJumpAnimation(direction);
  // From here on the ball is in the air, and tiles under it are no longer broken.
  _canDestroyTiles = false;
}

// What the ball meets on its way.

void TrollBallTile::HandleOnTileEntered(Ref<AbstractTile> tile) {
  if (!tile || tile.Get() == this) return;
  // A drop tile is not broken but slides one path cell back: from path cell 2 it moves to cell 1.
  // This moves the picture alone; SwitchDropBack updates the board when the roll ends. On the
  // first cell, or off the path, it stays where it is.
  if (_dropTileType >= 0 && tile->tileType == _dropTileType) {
    const int previous =
        tile->BoardPiece() && _trollBallStructureController
            ? _trollBallStructureController->GetPreviousTrollPathIndex(
                  _trollBallStartingTrollBoardCoord, tile->BoardPiece()->BoardPosition)
            : -1;
    if (const auto back = FollowedPiece(previous)) {
      tween::LocalMove(tile, back->LocalPosition(), _trollBallTravelSpeed).SetEase(Ease::Linear);
      if (!std::ranges::count(_tilesAlreadyHitByTrollBall, tile))
        _tilesAlreadyHitByTrollBall.push_back(tile);
    }
    return;
  }
  // The list also serves as a memory, so a tile is broken once in a roll even if the trigger
  // reports it again.
  if (!_canDestroyTiles || std::ranges::count(_tilesAlreadyHitByTrollBall, tile) ||
      !IsValidTile(tile)) {
    return;
  }
  tile->BreakGem(false);
  _tilesAlreadyHitByTrollBall.push_back(tile);
}

// Does more than test: a tile on a cell is made destructible here, unless it is a drop. Darkness
// is checked first, so a tile in a dark cell is left unchanged. ResetTileToCachedSettings is
// called later on tiles that survive being run over.
bool TrollBallTile::IsValidTile(Ref<AbstractTile> tile) const {
  if (!tile) return false;
  const auto piece = tile->BoardPiece();
  if (piece && piece->GetIfBoardPieceHasDarkness()) return false;
  if (piece && tile->tileType != _dropTileType) tile->SetIsDestructible(true);
  if (!tile->isDestructible() || tile->IsMatched() || tile->outOfCamera) return false;
  return Match3Manager::IsInstanceValid() && tile->board == Match3Manager::Instance()->gameBoard();
}

void TrollBallTile::HandleOnBoardPieceEntered(Ref<Match3BoardPiece> piece) {
  const int index = FollowedIndexOf(piece);
  // The trigger can also report cells beside the path, and those are ignored.
  if (index < 0) return;
  // Ends up as the last path cell entered, which FinishRoll takes as the place to stop.
  _currentAbstractBoardPiece = piece;
  if (piece->CoveredByFog()) {
    if (const auto fog = piece->GetComponent<FogBoardPieceBehavior>()) {
      // Taken before the fog is removed, because the tile is still needed afterwards.
      const auto hidden = fog->tile;
      fog->ForceRemoveFog();
      if (hidden) {
        hidden->SetIsDestructible(true);
        // Passes the uncovered tile on as if the ball had just touched it.
        HandleOnTileEntered(hidden);
      }
    }
  }
  const auto renderer = _trollBallBoardPiecesToFollow[index];
  renderer->DestroyWallsOnTrollPath(piece);
  const BoardCoord cell = piece->BoardPosition;
  if (_cellPosTrollBallStopsOn && _cellPosTrollBallStopsOn->Coord() == cell) {
    // The rest of the path now starts here.
    if (const auto next = FollowedPiece(index + 1)) {
      renderer->FadeInTrollPathFirstPiece(next->BoardPosition.row, next->BoardPosition.col);
    } else {
      renderer->FadeInTrollPathFirstPiece(_trollStructureCellPos.Row, _trollStructureCellPos.Col);
    }
  } else {
    renderer->FadeTrollPathBoardPiece();
  }
}

void TrollBallTile::HandleOnBoardPieceExit(Ref<Match3BoardPiece> piece) {
  if (!piece) return;
  // Lifts the targeting block that BuildRoll set. This and the carpet apply to whichever cell the
  // ball leaves, on the path or not; only the fading needs a path cell.
  piece->boardPieceCantBeTarget = false;
  piece->SetCanCarpetSpreadToBoardPiece(true);
  const int index = FollowedIndexOf(piece);
  if (index >= 0)
    _trollBallBoardPiecesToFollow[index]->CompletelyFadeTrollPathBoardPieceSpriteRenderer();
}

// Running over what it met.

void TrollBallTile::RunOverTiles() {
  // The list is swapped out before the loop, so tiles noted while others are being destroyed go
  // into a fresh list and do not disturb the iteration.
  for (const auto& tile : std::exchange(_tilesAlreadyHitByTrollBall, {})) {
    // Destroying one tile may already have taken another on the list with it.
    if (!tile || tile->isDestroying) continue;
    if (_dropTileType >= 0 && tile->tileType == _dropTileType) {
      SwitchDropBack(tile);
      continue;
    }
    if (const auto splitter = tile.As<SplittersTile>()) splitter->ForceToggleHit(true);
    if (const auto cone = tile.As<SnowConeTile>()) {
      cone->DestroyedByTrollBallTile();
      continue;
    }
    if (const auto blocker = tile.As<MatchAwareBlockerTile>()) {
      // With no layers left, the blocker goes in this one pass, however many it had.
      blocker->SetNumLayersToZero();
      blocker->ForceSpawnedTileToDestory();
    }
    tile->ForceTileDestroy(true, true, true, true);
    // A tile that outlives the destruction gets its cached settings back, since IsValidTile may
    // have changed them.
    if (tile) tile->ResetTileToCachedSettings();
  }
}

void TrollBallTile::ReleaseTilesLeftBehind() {
  for (const auto& tile : std::exchange(_tilesHeldOnPath, {})) {
    if (!tile || tile->isDestroying || !tile->gravity) continue;
    // Restores the tile's own cached setting and not simply true, so a tile that does not fall by
    // nature stays put.
    tile->gravity->SetAffectedByGravity(tile->tileSettingsCache.affectsGravity);
    tile->SetCantBeTarget(false);
  }
}

void TrollBallTile::SwitchDropBack(Ref<AbstractTile> drop) {
  const auto from = drop->BoardPiece();
  if (!from || !_trollBallStructureController) return;
  const int previous = _trollBallStructureController->GetPreviousTrollPathIndex(
      _trollBallStartingTrollBoardCoord, from->BoardPosition);
  const auto target = FollowedPiece(previous);
  if (!target) return;
  // BoardPiece is still the cell the ball set out from, because FinishRoll moves the ball after
  // RunOverTiles. A drop met on the next cell therefore goes exactly there.
  if (target == BoardPiece()) {
    // The cake and the ball change places.
    target->SetTileRef(nullptr);
    SetBoardPiece(from);
    PutTileOn(drop, target);
    from->SetTile(this);
    return;
  }
  from->SetTileRef(nullptr);
  PutTileOn(drop, target);
}

void TrollBallTile::PutTileOn(Ref<AbstractTile> tile, Ref<Match3BoardPiece> piece) {
  // Tile and cell refer to each other, so both sides are set before the renderer places the tile.
  tile->SetBoardPiece(piece);
  piece->SetTile(tile);
  if (const auto board = boardRenderer())
    board->ReplaceTileToBoardAt(piece, tile, false, true, true);
  tile->ResetTileToCachedSettings();
}

// Settles the ball on the cell it reached. Tiles are run over first, then the ball is moved there,
// and the marks are cleared last because that step compares cells with the ball's new one.
void TrollBallTile::FinishRoll() {
  if (_rollingAudioSource) _rollingAudioSource->Pause();
  auto stop = _currentAbstractBoardPiece;
  // If the trigger reported no path cell, the stop planned by BuildRoll is used.
  if (!stop && _cellPosTrollBallStopsOn) stop = PieceAt(_cellPosTrollBallStopsOn->Coord());
  // The tile on the stopping cell may not have been touched yet; if it was, the list of hit tiles
  // keeps it from being broken twice.
  if (stop) HandleOnTileEntered(stop->Tile());
  RunOverTiles();
  ReleaseTilesLeftBehind();
  // Changing places with a drop may already have put the ball on this cell.
  if (stop && stop != BoardPiece()) {
    // The old cell is emptied only if it still holds the ball, as a drop may have moved in.
    if (const auto old = BoardPiece(); old && old->Tile().Get() == this) old->RemoveTile();
    stop->SetTileRef(nullptr);
    PutTileOn(this, stop);
  }
  ResetMarkedCells();
  ListenToTrigger(false);
  _currentAbstractBoardPiece = nullptr;
  // Cleared this late so that hits caused by the destruction above are still absorbed.
  _trollBallIsMoving = false;
  // Its old cell and those it broke fill up again before the board is at rest.
  UnsettleBoard();
}

void TrollBallTile::ResetMarkedCells() {
  for (const CellPos& cell : std::exchange(_cellPosPathsToReset, {})) {
    // The cell the ball rests on keeps its mark until the next roll has ended.
    if (_cellPosTrollBallStopsOn && *_cellPosTrollBallStopsOn == cell) continue;
    const auto piece = PieceAt(cell.Coord());
    if (!piece) continue;
    piece->SetIfBoardPieceHasTrollBall(false);
    // Clears a reference to the ball that a cell other than its own still holds.
    if (piece->Tile().Get() == this && piece != BoardPiece()) piece->SetTileRef(nullptr);
  }
  // Cleared after the loop, which still needs it to spare the stopping cell.
  _cellPosTrollBallStopsOn.reset();
}

void TrollBallTile::LandOnStructure() {
  // The ball will not roll again, so the whole path is cleaned up, including cells it passed on
  // earlier hits.
  for (const auto& renderer : _trollBallBoardPiecesToFollow) {
    if (renderer) renderer->CleanUpTrollPathBoardPiece();
  }
  RunOverTiles();
  ReleaseTilesLeftBehind();
  ListenToTrigger(false);
  if (_rollingAudioSource) _rollingAudioSource->Stop();
  // Reported before the ball is destroyed, so the structure counts it while it still exists.
  if (_targetTrollBallStructure) _targetTrollBallStructure->HandleTrollBallLandingOnStructure();
  NumLayers = 0;
  Destroy(bool(sceneObject), true, true);
}

void TrollBallTile::OnDestroy() {
  // Frees cells and tiles when the ball goes in the middle of a roll, and clears the marks that
  // LandOnStructure leaves standing. Both calls empty their lists, so after a finished roll they
  // do nothing.
  ResetMarkedCells();
  ReleaseTilesLeftBehind();
  if (_tilesTriggerListener) _tilesTriggerListener->OnTileEntered.RemoveAll(this);
  if (_rollingAudioSource) _rollingAudioSource->Stop();
  Base::OnDestroy();
}

}  // namespace quillmoor
