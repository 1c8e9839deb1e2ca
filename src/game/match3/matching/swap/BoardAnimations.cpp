/*
 * Turns a player's swipe into a swap or a move into a free cell, animates it, then lets the match
 * search decide whether it stands. A swap runs from TryToMoveTile through SwitchTilesAnim to
 * OnTilesSwitchAnimFinished, which exchanges the cells, looks for matches and may call SwitchBack;
 * a move into a free cell has its own path through OnBlankMoveFinished. Both share
 * _tileSwitchAnimDelay, the length of a move, and sortingMovers, which track changed renderer
 * layers. The board's cells change only when a move has ended, so a tile can be lost in between
 * and the callbacks check again.
 */
#include "game/match3/matching/swap/BoardAnimations.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Sequence.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

bool IsOnItsCell(Ref<AbstractTile> tile) {
  return tile && !tile->isDestroying && tile->IsOnItsPiece();
}

Vec3 CellOf(Ref<AbstractTile> tile) { return tile->BoardPiece()->LocalPosition(); }

bool IsFreeCell(Ref<Match3BoardPiece> piece) {
  return !piece->Tile() && !piece->IsEmpty() && piece->allowTileFalling && !piece->IsReserved();
}

bool IsBombOrLine(Ref<AbstractTile> tile) {
  return tile->tileType == TileTypeAsset::BOMB || TileTypeAsset::IsDirectional(tile);
}

bool IsColorBomb(Ref<AbstractTile> tile) { return tile->tileType == TileTypeAsset::COLORBOMB; }
bool IsCrystalBomb(Ref<AbstractTile> tile) { return tile->tileType == TileTypeAsset::CRYSTALBOMB; }
bool IsLine(Ref<AbstractTile> tile) { return TileTypeAsset::IsDirectional(tile); }
bool HasColor(Ref<AbstractTile> tile) { return tile->canHaveColor && tile->tileColor != 0; }
bool IsMatched(Ref<AbstractTile> tile) { return tile && tile->IsMatched(); }

bool FeedsColorBomb(Ref<AbstractTile> tile) {
  return tile->IsUserMoveable() && tile->canBeClearedByTriggerTiles &&
         tile->canInteractWithRainbowSnowflake;
}

void SetSwitching(bool switching, std::initializer_list<Ref<AbstractTile>> tiles) {
  for (const auto& tile : tiles) {
    if (tile) tile->isTileSwitching = switching;
  }
}

bool FindMatches() { return Match3Manager::Instance()->logic->matchesFinder->FindMatches(false); }
void DestroyMatches() { Match3Manager::Instance()->logic->DestroyLastFoundMatches(0); }

void CountMove(Ref<AbstractTile> source, Ref<AbstractTile> destination) {
  BoardAnimations::OnUserPerformedNewMove(source, destination);
  Match3Manager::Instance()->match3TurnDirector->NewMove(source, destination);
}

}  // namespace

ENGINE_DESCRIBE(BoardAnimationsData) {
  ENGINE_FIELDS(minTileSwitchAnimDuration, maxTileSwitchAnimDuration, fallBackSwitchAnimDuration,
                scaleUpMultiplier, scaleDownMultiplier, isZRAnimations);
}

ENGINE_DESCRIBE(BoardAnimations) {
  ENGINE_FIELDS(data);
  type.Field("tileSwitchAnimDelay", &Self::_tileSwitchAnimDelay);
}

// A diagonal counts as horizontal: (3, -3) gives Right, while (-1, 4) gives Top. A zero swipe
// gives Right.
TileMoveDirection BoardAnimations::GetTileMoveDirection(Vec2 swipe) {
  if (std::abs(swipe.x) >= std::abs(swipe.y)) {
    return swipe.x >= 0 ? TileMoveDirection::Right : TileMoveDirection::Left;
  }
  return swipe.y >= 0 ? TileMoveDirection::Top : TileMoveDirection::Bottom;
}

void BoardAnimations::SetNewTileSwitchAnimDuration(float rangeFactor) {
  _tileSwitchAnimDelay =
      Lerp(data->minTileSwitchAnimDuration, data->maxTileSwitchAnimDuration, rangeFactor);
}

bool BoardAnimations::TryToMoveTile(Ref<AbstractTile> tile, TileMoveDirection direction) {
  if (!tile || !tile->BoardPiece() || direction == TileMoveDirection::Count) return false;
  const auto board = Match3Manager::Instance()->gameBoard();
  BoardCoord coord = tile->BoardPiece()->BoardPosition;
  // Clamped, so a swipe outwards from an edge yields the tile's own cell: on a board of 9 rows,
  // row 8 stays 8.
  coord.OffsetByAndClamp(tilesMoveDirections.at(static_cast<int>(direction)), board->numRows - 1,
                         board->numColumns - 1);
  const auto target = board->Item(coord);
  if (!target) return false;

  // Announces the attempt before the move has been checked, so a refusal may follow and the second
  // tile may be null.
  OnUserTrySwitchTiles(tile, target->Tile());
  if (IsFreeCell(target) && tile->CanMoveThoughWall(true, tile->BoardPiece(), target)) {
    return TryToMoveTileToBlankSpace(tile, target, direction);
  }
  return TryToMoveTile(tile, target->Tile());
}

bool BoardAnimations::TryToMoveTile(Ref<AbstractTile> source, Ref<AbstractTile> destination) {
  if (!source || !destination || !CanMoveTile(source, destination->BoardPiece())) return false;
  OnUserStartedTilesSwitch(source, destination);
  source->RaiseEventTileTappedFirst();
  // The flag lasts until the swap is settled or the tiles are back. A spawner reads it so as not
  // to refill a cell whose tile is only being swapped.
  SetSwitching(true, {source, destination});
  PrepareSortingMover(source);
  PrepareSortingMover(destination);
  SwitchTilesAnim(true, source, destination);
  return true;
}

// The cell must hold a tile, as that tile is read without a check; TryToMoveTile passes the cell
// of an existing tile.
bool BoardAnimations::CanMoveTile(Ref<AbstractTile> tile, Ref<Match3BoardPiece> target) const {
  return target && !target->IsEmpty() && tile->CanMoveAt(target) &&
         target->Tile()->CanMoveAt(tile->BoardPiece());
}

// On false the pair stays in its cells and the match search works from there; a colour bomb with a
// coloured tile is one such pair.
bool BoardAnimations::CanSwapTiles(Ref<AbstractTile> source, Ref<AbstractTile> destination) const {
  if (IsColorBomb(source) && HasColor(destination)) return false;
  if (IsColorBomb(destination)) return !HasColor(source);
  // A crystal bomb that carries another piece starts from the destination cell.
  return !(data->isZRAnimations && IsCrystalBomb(destination) && IsBombOrLine(source));
}

// Without isZRAnimations two triggers combine, except a pair drawn from bombs and directional
// pieces. With it such a pair combines too, as does a colour bomb with a tile that passes
// FeedsColorBomb, provided that both sides interact with triggers.
bool BoardAnimations::IsCombination(Ref<AbstractTile> source, Ref<AbstractTile> destination) const {
  const bool bothTriggers = source->isTrigger && destination->isTrigger;
  if (!data->isZRAnimations) {
    return bothTriggers && !(IsBombOrLine(source) && IsBombOrLine(destination));
  }
  return source->canInteractWithTriggerTiles && destination->canInteractWithTriggerTiles &&
         (bothTriggers || (IsColorBomb(source) && FeedsColorBomb(destination)) ||
          (IsColorBomb(destination) && FeedsColorBomb(source)));
}

void BoardAnimations::SwitchTilesAnim(bool canRaiseGlobalSwitchEvent, Ref<AbstractTile> source,
                                      Ref<AbstractTile> destination, Action<> onComplete) {
  // With one tile gone the other is sent home by itself. `onComplete` is not called on this path.
  if (!source || !destination) return SwitchOneTileBackToPlace(source, destination);

  source->SetIsMoving(true);
  destination->SetIsMoving(true);
  AnimateSwap(source, destination);
  // The order matters: `onComplete` settles the cells before the tiles stop counting as moving,
  // and the global step resolves the swap before the ended events, so their listeners see its
  // outcome. A step may destroy a tile, hence the repeated checks.
  WhenMoveEnds([=, this] {
    if (onComplete) onComplete();
    if (source) source->SetIsMoving(false);
    if (destination) destination->SetIsMoving(false);
    if (canRaiseGlobalSwitchEvent) OnTilesSwitchAnimFinished(source, destination);
    if (source) source->RaiseEventTileSwitchAnimEnded(destination);
    if (source && source->BoardPiece()) {
      source->BoardPiece()->RaiseEventTileSwitchAnimEnded(destination);
    }
    if (destination) destination->RaiseEventTileSwitchAnimEnded(source);
  });

  if (IsOnItsCell(source)) source->RaiseEventTileSwitchAnimBegan(destination);
  if (IsOnItsCell(destination)) destination->RaiseEventTileSwitchAnimBegan(source);
}

void BoardAnimations::AnimateSwap(Ref<AbstractTile> source, Ref<AbstractTile> destination) {
  // A tile that has lost its partner is only eased back onto its own cell.
  if (!IsOnItsCell(source) || !IsOnItsCell(destination)) {
    for (const auto& tile : {source, destination}) {
      if (!IsOnItsCell(tile)) continue;
      TweenTileMove(tile, CellOf(tile));
      TweenTileScale(tile, data->scaleUpMultiplier, true);
    }
    return;
  }

  Vec3 sourceEnd = CellOf(destination);
  Vec3 destinationEnd = CellOf(source);
  // Take a source at x 0 and a destination at x 1. An ordinary swap ends at 1 and 0; a combination
  // with isZRAnimations brings both to 1, so only the source travels; other combinations meet at
  // 0.5.
  if (IsCombination(source, destination) && data->isZRAnimations) {
    destinationEnd = sourceEnd;
    source->gravity->SetAffectedByGravity(false);
    destination->gravity->SetAffectedByGravity(false);
    StartRoutine(DelayedZRTriggerCombinedLogic(source, destination));
  } else if (IsCombination(source, destination)) {
    sourceEnd = destinationEnd = (sourceEnd + destinationEnd) / 2.f;
  }
  TweenTileMove(source, sourceEnd);
  TweenTileMove(destination, destinationEnd);
  TweenTileScale(source, data->scaleUpMultiplier, true);
  TweenTileScale(destination, data->scaleDownMultiplier, false);
}

void BoardAnimations::TweenTileMove(Ref<AbstractTile> tile, Vec3 position) {
  tween::LocalMove(tile, position, _tileSwitchAnimDelay).SetEase(Ease::InSine);
}

void BoardAnimations::TweenTileScale(Ref<AbstractTile> tile, float scale, bool isOnTop) {
  MoveTileRenderers(tile, isOnTop);
  const auto model = tile->tileModelTransform;
  if (!model) return;
  // The scale goes out and back in two parts. For a move of 0.2 seconds these take 0.1 each with
  // isZRAnimations, ending with the move, and otherwise 0.2 each, ending 0.2 after it.
  const float seconds = _tileSwitchAnimDelay * (data->isZRAnimations ? 0.5f : 1.f);
  tween::Sequence(model)
      .Append(tween::Scale(model, scale, seconds).SetEase(Ease::InSine))
      .Append(tween::Scale(model, 1.f, seconds).SetEase(Ease::InSine));
}

void BoardAnimations::WhenMoveEnds(Action<> action) {
  // Not tied to a tile's own tween, which would lapse with a tile that is destroyed on its way.
  tween::DelayedCall(this, _tileSwitchAnimDelay, std::move(action));
}

void BoardAnimations::OnTilesSwitchAnimFinished(Ref<AbstractTile> source,
                                                Ref<AbstractTile> destination) {
  if (IsOnItsCell(source) && IsOnItsCell(destination)) {
    if (CanSwapTiles(source, destination)) source->board->SwitchTiles(source, destination);
  } else {
    // One of the two was taken on the way, so the other has no cell to move into.
    for (const auto& tile : {source, destination}) {
      if (IsOnItsCell(tile)) tile->BoardPiece()->ResetTilePosition();
    }
  }

  const bool foundMatches = FindMatches();
  // A match found elsewhere doesn't justify the swap; at least one of the two tiles must be
  // matched.
  const bool isMatched = IsMatched(source) || IsMatched(destination);
  const bool canGoBack = IsOnItsCell(source) && source->canSwitchBackOnMatchFail &&
                         IsOnItsCell(destination) && destination->canSwitchBackOnMatchFail;
  // A swap without a match goes back only if both tiles are still on their cells and allow it.
  // Otherwise it stays, but without a match it isn't counted as a move.
  if (!(foundMatches && isMatched) && canGoBack) {
    SwitchBack(source, destination);
  } else {
    SetSwitching(false, {source, destination});
    if (isMatched) CountMove(source, destination);
  }
  DestroyMatches();
}

void BoardAnimations::SwitchBack(Ref<AbstractTile> source, Ref<AbstractTile> destination) {
  OnUserTilesSwitchBad(source, destination);
  // With isZRAnimations the roles are reversed, so the destination is the tile that is lifted on
  // the way back.
  const auto upper = data->isZRAnimations ? destination : source;
  const auto lower = data->isZRAnimations ? source : destination;
  if (data->isZRAnimations) _tileSwitchAnimDelay = data->fallBackSwitchAnimDuration;

  // Passes false: with the global step the return would be judged like a new swap and, finding no
  // match, could start another return without end.
  SwitchTilesAnim(false, upper, lower, [=, this] {
    OnUserTilesSwitchReturned(source, destination);
    RestoreTileRenderers(source);
    RestoreTileRenderers(destination);
    if (IsOnItsCell(source) && IsOnItsCell(destination)) {
      source->board->SwitchTiles(upper, lower);
    } else {
      SwitchTilesAnim(false, upper, lower);
    }
    SetSwitching(false, {source, destination});
  });
}

void BoardAnimations::SwitchOneTileBackToPlace(Ref<AbstractTile> source,
                                               Ref<AbstractTile> destination) {
  if (bool(source) == bool(destination)) return;
  const auto tile = source ? source : destination;
  TweenTileMove(tile, CellOf(tile));
  TweenTileScale(tile, data->scaleDownMultiplier, tile == source);
  WhenMoveEnds([=, this] {
    OnUserTilesSwitchReturned(source, destination);
    RestoreTileRenderers(tile);
    SetSwitching(false, {tile});
  });
}

Routine BoardAnimations::DelayedZRTriggerCombinedLogic(Ref<AbstractTile> source,
                                                       Ref<AbstractTile> destination) {
  if (source.Is<BombTile>() && destination.Is<BombTile>()) {
    destination.As<BombTile>()->spawnTimeBomb = false;
  }
  // Waits as long as the tiles travel, so the weaker piece vanishes when they meet.
  co_await Seconds(_tileSwitchAnimDelay);
  if (!source || !destination) co_return;

  // The stronger piece stays in sight and absorbs the other.
  for (const auto isStronger : {IsColorBomb, IsCrystalBomb, IsLine}) {
    // The kinds are tried from colour bomb to crystal bomb to line. A crystal bomb moved onto a
    // line hides the line; when both are of one kind the destination is hidden; a pair with none
    // of the three keeps both in sight.
    if (!isStronger(source) && !isStronger(destination)) continue;
    const auto model = (isStronger(source) ? destination : source)->tileModelTransform;
    if (model) model->sceneObject->SetActive(false);
    co_return;
  }
}

bool BoardAnimations::TryToMoveTileToBlankSpace(Ref<AbstractTile> tile,
                                                Ref<Match3BoardPiece> target,
                                                TileMoveDirection direction) {
  if (!IsOnItsCell(tile) || !tile->IsUserMoveable() || !tile->IsStable()) return false;
  if (!target || !IsFreeCell(target)) return false;

  const auto origin = tile->BoardPiece();
  OnUserStartedTilesSwitch(tile, nullptr);
  OnUserStartedTileSwitchToBlankPiece(tile, direction);
  tile->RaiseEventTileTappedFirst();
  tile->isTileSwitching = true;
  PrepareSortingMover(tile);
  tile->RaiseEventTileSwitchAnimBegan(nullptr);
  tile->SetIsMoving(true);
  // The reservation holds the target for this tile: IsFreeCell and a spawner's CanSpawn both
  // refuse a reserved cell.
  target->ReservePiece(this, tile);

  TweenTileScale(tile, data->scaleUpMultiplier, true);
  TweenTileMove(tile, target->LocalPosition());
  WhenMoveEnds([=, this] { OnBlankMoveFinished(tile, origin, target); });
  return true;
}

void BoardAnimations::OnBlankMoveFinished(Ref<AbstractTile> tile, Ref<Match3BoardPiece> origin,
                                          Ref<Match3BoardPiece> target) {
  target->UnreservePiece(this);
  if (!IsOnItsCell(tile)) return;

  origin->RemoveTile();
  target->SetTile(tile);
  tile->isTileSwitching = false;
  tile->SetIsMoving(false);
  const bool foundMatches = FindMatches();
  tile->RaiseEventTileSwitchAnimEnded(nullptr);

  // Without a match a tile that may go back does so; one that may not stays, and no move is
  // counted.
  if (!(foundMatches && tile->IsMatched()) && tile->canSwitchBackOnMatchFail) {
    MoveBackFromBlankSpace(tile, origin);
  } else if (tile->IsMatched()) {
    CountMove(tile, nullptr);
  }
  DestroyMatches();
}

void BoardAnimations::MoveBackFromBlankSpace(Ref<AbstractTile> tile, Ref<Match3BoardPiece> origin) {
  tile->isTileSwitching = true;
  OnUserTilesSwitchBad(tile, nullptr);
  if (data->isZRAnimations) _tileSwitchAnimDelay = data->fallBackSwitchAnimDuration;
  tile->RaiseEventTileSwitchAnimBegan(nullptr);
  tile->SetIsMoving(true);
  origin->ForceReservePiece(this, tile);
  // Together with the reservation this keeps the origin from being refilled or entered before the
  // tile is back.
  origin->allowTileFalling = false;

  TweenTileMove(tile, origin->LocalPosition());
  WhenMoveEnds([=, this] {
    // Both locks are lifted ahead of the check, or a tile lost on the way would leave the cell
    // closed.
    origin->allowTileFalling = true;
    origin->UnreservePiece(this);
    if (!IsOnItsCell(tile)) return;
    RestoreTileRenderers(tile);
    tile->RaiseEventTileSwitchAnimEnded(nullptr);
    tile->isTileSwitching = false;
    tile->SetIsMoving(false);
    tile->BoardPiece()->RemoveTile();
    origin->SetTile(tile);
    OnUserTilesSwitchReturned(tile, nullptr);
  });
}

void BoardAnimations::PrepareSortingMover(Ref<AbstractTile> tile) {
  // Drops an earlier mover for the tile first, so there is one per tile and the search by tile
  // finds the current one.
  RestoreTileRenderers(tile);
  sortingMovers.emplace_back(tile);
}

void BoardAnimations::MoveTileRenderers(Ref<AbstractTile> tile, bool isOnTop) {
  const auto mover = std::ranges::find(sortingMovers, tile, &TileGraphicsSortingMover::tile);
  if (mover != sortingMovers.end()) mover->Lift(isOnTop ? "TileFront" : "Tiles");
}

void BoardAnimations::RestoreTileRenderers(Ref<AbstractTile> tile) {
  const auto mover = std::ranges::find(sortingMovers, tile, &TileGraphicsSortingMover::tile);
  if (mover != sortingMovers.end()) mover->ResetGraphicsSortings();
  // Movers whose tile no longer exists go too, which keeps the list from filling up with them.
  std::erase_if(sortingMovers,
                [=](const auto& other) { return !other.tile || other.tile == tile; });
}

}  // namespace quillmoor
