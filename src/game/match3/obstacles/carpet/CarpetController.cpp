/*
 * Tracks which cells carry carpet and extends it when matches, swaps, lines, bombs or sleds act
 * from a carpeted cell. InitComponent records the carpet already laid, then subscribes to the
 * game's destruction events. Each handler resolves tiles to cells, checks blockers and the source
 * of the effect, and ends in SpreadCarpetToPiece, which lays carpet at most once per cell. A
 * second set remembers cells whose tile blocked the spread, so that a later effect starting there
 * can still carry carpet.
 */
#include "game/match3/obstacles/carpet/CarpetController.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/BoardPieceKinds.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/effects/bomb/ZRDestroyEffect_Bomb.h"
#include "game/match3/effects/butterfly/AbstractZRDestroyEffect_CrystalBomb.h"
#include "game/match3/effects/classic/SweepDestroyEffect.h"
#include "game/match3/effects/lines/CrossDirectionalDestroyEffect.h"
#include "game/match3/effects/lines/NivoraDirectionalDestroyEffect.h"
#include "game/match3/effects/lines/ZRDestroyEffect_TripleCrossDirectional.h"
#include "game/match3/effects/rainbow/BoardClearingColorBomb.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/matching/Match.h"
#include "game/match3/obstacles/carpet/CarpetBehavior.h"
#include "game/match3/obstacles/coverers/BoardCoverer.h"
#include "game/match3/obstacles/sled/Sled.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {
namespace {

const ControllerBuilder kCarpet(ControllerInfo::CARPET_CONTROLLER,
                                [](const ControllerContext& board) -> Ref<SceneNode> {
                                  return board.Create<CarpetController>();
                                });

// Gives -1, 0 or 1: from 5 to 2 is 0 - 1 = -1.
int StepTowards(int from, int to) { return (to > from) - (to < from); }

/// One step from `target` back towards `owner`, along the axes that the effect travels.
BoardCoord StepBack(BoardCoord target, BoardCoord owner, Direction effectDirection) {
  // A horizontal effect from owner (4, 2) to target (4, 6) gives {0, -1}. Cross keeps both axes,
  // so its step can be diagonal.
  return {effectDirection == Direction::Horizontal ? 0 : StepTowards(target.row, owner.row),
          effectDirection == Direction::Vertical ? 0 : StepTowards(target.col, owner.col)};
}

Ref<Match3BoardPiece> GetNeighbor(Ref<Match3BoardPiece> piece, BoardCoord step) {
  const auto& offsets = Match3BoardPiece::linkOffsets;
  // The offsets and a piece's neighbors share their indexes, so the slot found in one reads the
  // other. A step that is not listed gives null.
  const auto slot = std::ranges::find(offsets, step);
  return slot == offsets.end() ? nullptr : piece->neighbors[slot - offsets.begin()];
}

Ref<Match3BoardPiece> PieceOf(Ref<AbstractTile> tile) {
  // Tiles can be gone by the time an effect reports them; null then makes the carpet checks fail
  // quietly.
  return tile.IsReadable() ? tile->BoardPiece() : nullptr;
}

bool AcceptsCarpet(Ref<Match3BoardPiece> piece) {
  return piece && piece->CanCarpetSpreadToBoardPiece();
}

bool IsUnderYieldingCoverer(Ref<Match3BoardPiece> piece) {
  // The piece must not be null. An uncovered piece gives false here, so callers treat that case
  // apart.
  return piece->coveredBy && !piece->coveredBy->ShouldBlockCarpetSpread();
}

}  // namespace

ENGINE_DESCRIBE(CarpetController) {}

Ref<CarpetController> CarpetController::Current() {
  const auto level = Match3Manager::Instance();
  const auto board = level ? level->ActiveBoard() : nullptr;
  return board ? board->FirstController<CarpetController>() : nullptr;
}

bool CarpetController::TileWillBlockCarpetSpreadToPiece(Ref<AbstractTile> tile) {
  // A null tile, or one without the interface, fails the cast and counts as not blocking.
  auto* const blocker = dynamic_cast<ICarpetPropagationBlocker*>(tile.Get());
  return blocker && blocker->WillBlockCarpetSpreadOnPiece();
}

void CarpetController::InitComponent() {
  // Carpet from the level's start goes straight into the set, so it raises no carpeted event and
  // adds nothing to the count.
  for (const auto& piece : Match3Manager::Instance()->gameBoard()->GetAllPiecesInBoard()) {
    if (const auto carpet = piece ? piece->GetComponent<CarpetBehavior>() : nullptr) {
      carpet->InitComponent();
      _boardPiecesWithCarpet.insert(piece);
    }
  }
  SpawnBackground();
  FollowEvents();
  // Set last: until then SpreadCarpetToPiece ignores requests.
  _isSpreading = true;
}

void CarpetController::SpawnBackground() {
  const auto prefab = Assets::Get<Transform>(PREFAB_CARPET_BACKGROUND_PATH);
  if (!prefab) return;
  // Half the largest board's size, with y negated because rows run downwards; it is added to the
  // prefab's own offset.
  const Vec3 toMiddle{Match3BoardRenderer::maxBoardColSize / 2,
                      -Match3BoardRenderer::maxBoardRowSize / 2, 0};
  Instantiate(prefab, transform)->SetLocalPosition(prefab->LocalPosition() + toMiddle);
}

void CarpetController::FollowEvents() {
  Match3Logic::OnDestroyDefaultMatch.Add(this, &Self::OnDestroyDefaultMatch);
  AbstractTile::OnTileSwitchAnimEnded.Add(this, &Self::CheckAndSetCarpetOnAnimEnded);
  DynamicLayeredBoardPiece::HandleAnimationEndingOnDynamcialBoardPiece.Add(this,
                                                                           &Self::UpdateCarpet);

  using Line = NivoraDirectionalDestroyEffect;
  Line::OnDelayedTileDestruction.Add(this, &Self::OnDirectionalDestroyEffectDelayed);
  Line::OnDelayedBoardPieceDestruction.Add(this,
                                           &Self::OnDirectionalDestroyEffectBoardPieceDelayed);
  CrossDirectionalDestroyEffect::OnAffectedTileDestruction.Add(
      this, &Self::OnDirectionalDestroyEffectDelayed);
  LineDestroyEffect::OnAffectedTileDestruction.Add(this, &Self::OnDirectionalDestroyEffectDelayed);
  ZRDestroyEffect_TripleCrossDirectional::OnFakeDirectionalSpawned.Add(
      this, [this](Ref<Match3BoardPiece> origin, Ref<Match3BoardPiece> target) {
        // The event gives the origin first, while UpdateCarpet takes the target first.
        UpdateCarpet(target, origin);
      });

  AbstractBoardPiece::OnBoardPieceHitByDestroyEffect.Add(this, &Self::OnBombDestroyEffectFinished);
  ZRDestroyEffect_Bomb::PreDestroyEffectedTile.Add(this, &Self::OnCraftedSpecialBypassDestroyTile);
  AbstractZRDestroyEffect_CrystalBomb::OnCrystalBombDestroyTile.Add(
      this, &Self::OnCraftedSpecialDestroyTile);
  AbstractZRDestroyEffect_ColorBomb::OnTileDestroyedByBomb.Add(this,
                                                               &Self::OnCraftedSpecialDestroyTile);
  DestroyEffect::OnTileListDestroyedByEffect.Add(
      this, [this](const TileList& tiles, Ref<AbstractTile> ownerTile) {
        // A list is unrolled so that every tile passes the same blocker check as a single one.
        for (const auto& tile : tiles) OnCraftedSpecialDestroyTile(tile, ownerTile);
      });
  Sled::OnTileHitBySled.Add(this, &Self::HandleOnTileHitBySled);
}

void CarpetController::HandleOnTileHitBySled(SledDirection sledDirection,
                                             Ref<AbstractTile> tileDestroyed) {
  const auto piece = tileDestroyed ? tileDestroyed->BoardPiece() : nullptr;
  if (!piece) return;
  // The cell the sled has just come from lies opposite its direction: moving up, it is the one
  // below. Carpet follows the sled only from there.
  Ref<Match3BoardPiece> behind;
  switch (sledDirection) {
    case SledDirection::Up:
      behind = piece->Bottom();
      break;
    case SledDirection::Right:
      behind = piece->Left();
      break;
    case SledDirection::Down:
      behind = piece->Top();
      break;
    case SledDirection::Left:
      behind = piece->Right();
      break;
  }
  if (behind && BoardPieceIsCarpeted(behind)) SpreadCarpetToPiece(piece);
}

// Laying carpet.

bool CarpetController::BoardPieceIsCarpeted(Ref<Match3BoardPiece> boardPiece) const {
  // Null is kept out of the set wherever it is filled, so an unresolved piece counts as not
  // carpeted.
  return _boardPiecesWithCarpet.contains(boardPiece);
}

void CarpetController::SpreadCarpetToPiece(Ref<Match3BoardPiece> targetPiece) {
  if (!_isSpreading || !targetPiece || targetPiece.Is<EmptyBoardPiece>()) return;
  // The cell is about to have its carpet, so its pending mark is no longer needed.
  _layeredPiecesTargetedByCarpet.erase(targetPiece);
  ForceSpreadCarpetToPiece(targetPiece);
}

void CarpetController::ForceSpreadCarpetToPiece(Ref<Match3BoardPiece> boardPiece) {
  // The insert doubles as the duplicate check: a cell already in the set returns here, so its
  // renderer, event and count happen once.
  if (!boardPiece || !_boardPiecesWithCarpet.insert(boardPiece).second) return;
  boardPiece->GetOrAddComponent<CarpetBehavior>()->InitComponent();
  OnMatch3BoardPieceCarpetedEvent(boardPiece);
  AddACarpetTileToTheCount();
}

void CarpetController::UpdateCarpet(Ref<Match3BoardPiece> targetPiece,
                                    Ref<Match3BoardPiece> ownerBoardPiece) {
  // Both ends matter: the effect must start on carpet and the target must accept it.
  if (BoardPieceIsCarpeted(ownerBoardPiece) && AcceptsCarpet(targetPiece)) {
    SpreadCarpetToPiece(targetPiece);
  }
}

void CarpetController::AddACarpetTileToTheCount() {
  Value& count = ZRGame::Instance()->inMatch3GameData[CARPET_COUNT_NAME];
  count = count.As<int>() + 1;
}

// Matches and swaps.

bool CarpetController::StandsOnCarpet(Ref<AbstractTile> tile) const {
  return BoardPieceIsCarpeted(PieceOf(tile));
}

void CarpetController::OnDestroyDefaultMatch(Shared<Match> match) {
  const TileList& tiles = match->GetMatch();
  // One tile on carpet is enough for the whole match: in a match of three with one carpeted cell,
  // the other two can gain carpet. A tile's swap partner standing on carpet counts too.
  const bool touchesCarpet = std::ranges::any_of(tiles, [this](Ref<AbstractTile> tile) {
    return tile && (StandsOnCarpet(tile) || StandsOnCarpet(tile->theOtherTileSwitched));
  });
  if (!touchesCarpet) return;
  for (const auto& tile : tiles) {
    if (!TileWillBlockCarpetSpreadToPiece(tile) && AcceptsCarpet(PieceOf(tile))) {
      SpreadCarpetToPiece(PieceOf(tile));
    }
  }
}

void CarpetController::CheckAndSetCarpetOnAnimEnded(Ref<AbstractTile> caller,
                                                    Ref<AbstractTile> neighborTile) {
  // Handles a power piece set off by a swap, which takes carpet from the cell of the tile it
  // changed places with.
  if (!caller.Is<TriggerTile>() || TileWillBlockCarpetSpreadToPiece(caller)) return;
  if (caller->IsMatched() && StandsOnCarpet(neighborTile)) {
    // A cell of another kind turns into null in the cast, and SpreadCarpetToPiece ignores null.
    SpreadCarpetToPiece(PieceOf(caller).As<NormalBoardPiece>());
  }
}

// Lines.

void CarpetController::OnDirectionalDestroyEffectDelayed(Ref<AbstractTile> tile,
                                                         Ref<Match3BoardPiece> owner,
                                                         Direction effectDirection) {
  const auto target = PieceOf(tile);
  if (!owner || TileWillBlockCarpetSpreadToPiece(tile) || !AcceptsCarpet(target)) return;
  // A carpeted owner settles it without a walk; otherwise carpet may still be picked up from a
  // cell the line has passed.
  if (BoardPieceIsCarpeted(owner)) return SpreadCarpetToPiece(target);
  CarpetPropagationDirectional(
      target, owner->BoardPosition,
      StepBack(target->BoardPosition, owner->BoardPosition, effectDirection));
}

void CarpetController::CarpetPropagationDirectional(Ref<Match3BoardPiece> target, BoardCoord owner,
                                                    BoardCoord step) {
  // Compares just the axes being stepped along, so a line running in a row beside the owner's
  // still stops level with it.
  const auto isLevelWithOwner = [&](BoardCoord cell) {
    return (step.row == 0 || cell.row == owner.row) && (step.col == 0 || cell.col == owner.col);
  };
  // Walks from the target back towards the owner, leaving both out. With the owner in column 2 and
  // the target in column 6, it looks at 5, 4 and 3; a carpeted 4 is enough for an uncovered
  // target, unless that cell has darkness.
  for (auto passed = GetNeighbor(target, step); passed && !isLevelWithOwner(passed->BoardPosition);
       passed = GetNeighbor(passed, step)) {
    const bool carriesCarpet =
        target->IsCovered() ? IsUnderYieldingCoverer(target)
                            : BoardPieceIsCarpeted(passed) && !passed->GetIfBoardPieceHasDarkness();
    if (carriesCarpet) return SpreadCarpetToPiece(target);
  }
}

void CarpetController::OnDirectionalDestroyEffectBoardPieceDelayed(Ref<Match3BoardPiece> piece,
                                                                   Ref<Match3BoardPiece> owner,
                                                                   Direction effectDirection) {
  if (!piece || !owner) return;
  const auto tile = piece->Tile();
  // An empty cell has no tile to walk back from, so it takes carpet only from the owner's own
  // cell.
  if (!tile) return UpdateCarpet(piece, owner);
  if (!tile.Is<AuxiliarTile>() || TileWillBlockCarpetSpreadToPiece(tile)) return;

  OnDirectionalDestroyEffectDelayed(tile, owner, effectDirection);
  if (!BoardPieceIsCarpeted(piece) || !AcceptsCarpet(piece)) return;
  // Once this cell is carpeted, the one before it gets another try. That try looks from there
  // towards the owner, so this cell's new carpet does not count as its source.
  const auto previous =
      GetNeighbor(piece, StepBack(piece->BoardPosition, owner->BoardPosition, effectDirection));
  if (previous && previous->Tile() && !BoardPieceIsCarpeted(previous)) {
    OnDirectionalDestroyEffectDelayed(previous->Tile(), owner, effectDirection);
  }
}

// Bombs.

void CarpetController::OnBombDestroyEffectFinished(Ref<ZRDestroyEffect> destroyEffect) {
  // The owner's carpet is checked once here, so SpreadOverArea can leave the source out of its own
  // test.
  if (!destroyEffect || !BoardPieceIsCarpeted(destroyEffect->ownerBoardPiece())) return;
  if (const auto bomb = destroyEffect.As<ZRDestroyEffect_Bomb>()) {
    SpreadOverArea(bomb->boardPiecesToHit);
  } else if (const auto pair = destroyEffect.As<ZRDestroyEffect_ColorBombColorBomb>()) {
    SpreadOverArea(pair->boardPiecesToHit);
  } else if (const auto cross = destroyEffect.As<CrossDirectionalDestroyEffect>()) {
    OnDirectionalDestroyEffectBoardPieceDelayed(cross->boardPieceToHit, cross->ownerBoardPiece(),
                                                Direction::Cross);
  }
}

void CarpetController::SpreadOverArea(const PieceList& pieces) {
  for (const auto& piece : pieces) {
    // A covered cell is judged by its coverer alone; an uncovered one by its own acceptance rule.
    if (piece && (piece->coveredBy ? IsUnderYieldingCoverer(piece) : AcceptsCarpet(piece))) {
      SpreadCarpetToPiece(piece);
    }
  }
}

void CarpetController::OnCraftedSpecialBypassDestroyTile(Ref<AbstractTile> tile,
                                                         Ref<AbstractTile> ownerTile) {
  if (TileWillBlockCarpetSpreadToPiece(tile)) return;
  // The owner's cell may lack carpet because its tile blocked an earlier spread; the pending mark
  // lets its blast carry carpet all the same.
  if (!StandsOnCarpet(ownerTile) && !_layeredPiecesTargetedByCarpet.contains(PieceOf(ownerTile))) {
    return;
  }
  const auto piece = PieceOf(tile);
  // This path goes by the kind of cell and does not ask CanCarpetSpreadToBoardPiece.
  if (piece.Is<NormalBoardPiece>() || piece.Is<DynamicLayeredBoardPiece>()) {
    SpreadCarpetToPiece(piece);
  }
}

void CarpetController::OnCraftedSpecialDestroyTile(Ref<AbstractTile> tile,
                                                   Ref<AbstractTile> ownerTile) {
  if (!TileWillBlockCarpetSpreadToPiece(tile)) {
    UpdateCarpet(PieceOf(tile), PieceOf(ownerTile));
  } else if (StandsOnCarpet(ownerTile) && PieceOf(tile)) {
    // The blocked cell is remembered instead of carpeted. Null is checked first, so an owner
    // without a cell can't match an entry in OnCraftedSpecialBypassDestroyTile.
    _layeredPiecesTargetedByCarpet.insert(PieceOf(tile));
  }
}

}  // namespace quillmoor
