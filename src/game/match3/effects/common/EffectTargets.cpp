/*
 * Answers questions about tiles and applies small changes to them, mostly without state of its
 * own. The predicates read a tile's flags or cast it to a more specific type, and the changes use
 * the same casts, so a tile of another type passes through untouched. HeldTiles and ClosedCells do
 * keep state: they record what they switched off, so that undoing it leaves alone whatever was
 * already off. Reserve and Restore keep no such record and rely on the tile's cached settings.
 */
#include "game/match3/effects/common/EffectTargets.h"

#include "engine/physics/Collider.h"
#include "engine/system/Random.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/DestroyEffectDetector.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/broken/BrokenTile.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

bool EffectTargets::IsInPlay(Ref<AbstractTile> tile) {
  return tile && !tile->outOfCamera && tile->board == Match3Manager::Instance()->gameBoard();
}

bool EffectTargets::IsAlive(Ref<AbstractTile> tile) {
  return tile && tile->isDestructible() && !tile->isDestroying;
}

bool EffectTargets::IsFree(Ref<AbstractTile> tile) {
  return tile && !tile->isDestroying && !tile->isBroken() && !tile->IsMatched() &&
         !tile->cantBeTarget() && tile->canBeClearedByTriggerTiles;
}

bool EffectTargets::OnlyShowsHits(Ref<AbstractTile> tile) {
  const auto auxiliar = tile.As<AuxiliarTile>();
  return auxiliar && auxiliar->canDisplayTriggerDestroyEffect;
}

// Apart from the owner itself, the tile must exist, because its type is looked up. The partner is
// spared only while the owner is flagged as combined; the partner's own flag is not consulted
// here.
bool EffectTargets::IsSparedByBlast(Ref<AbstractTile> tile, Ref<AbstractTile> owner) {
  if (tile == owner || tile.Is<TimeBombTile>()) return true;
  if (TileTypeAsset::Current()->GetTileFamily(tile->tileType) == "Dropper") return true;
  const auto trigger = owner.As<TriggerTile>();
  return trigger && trigger->isTriggerCombined && tile == trigger->theOtherTileSwitched;
}

bool EffectTargets::IsLoneTrigger(Ref<AbstractTile> tile) {
  const auto trigger = tile.As<TriggerTile>();
  return trigger && !trigger->isTriggerCombined;
}

bool EffectTargets::IsKind(Ref<AbstractTile> tile, std::string_view kindName) {
  return tile && tile->tileType == TileTypeAsset::Current()->GetTileByName(kindName);
}

int EffectTargets::LayersOf(Ref<AbstractTile> tile) {
  const auto blocker = tile.As<BlockerTile>();
  return blocker ? blocker->NumLayers : 0;
}

bool EffectTargets::HasGravity(Ref<AbstractTile> tile) {
  return tile && tile->gravity && tile->gravity->AffectedByGravity();
}

// Acts only on a real change, so asking for the state that a tile already has does not reach its
// gravity controller.
void EffectTargets::SetGravity(Ref<AbstractTile> tile, bool on) {
  if (tile && tile->gravity && HasGravity(tile) != on) tile->gravity->SetAffectedByGravity(on);
}

void EffectTargets::Reserve(Ref<AbstractTile> tile) {
  tile->SetCantBeTarget(true);
  tile->canBeTileMatched = false;
  tile->canBeSquareMatched = false;
}

// A power piece that is being destroyed keeps its current flags, since resetting them would open
// it to matches and targeting in the middle of its own effect.
void EffectTargets::Restore(Ref<AbstractTile> tile) {
  if (tile && !(tile->isTrigger && tile->isDestroying)) tile->ResetTileToCachedSettings();
}

void EffectTargets::HandColor(Ref<AbstractTile> tile, int color) {
  if (const auto trigger = tile.As<TriggerTile>()) trigger->destroyColor = color;
}

void EffectTargets::FinishTrigger(Ref<AbstractTile> tile) {
  if (const auto trigger = tile.As<TriggerTile>()) trigger->FinishDestruction();
}

void EffectTargets::Strike(Ref<AbstractTile> tile, const std::string& identity) {
  if (!tile) return;
  // The identity has to be set before Destroy() for the destruction to see it. An empty one leaves
  // any identity set earlier in place.
  if (!identity.empty()) tile->SetDestroyedBy(identity);
  tile->Destroy();
}

// The partner's points drop to 0 as they are moved: 30 and 20 become 50 and 0. A second call
// therefore adds nothing.
void EffectTargets::PoolPoints(Ref<AbstractTile> scorer, Ref<AbstractTile> partner) {
  if (scorer && partner) scorer->numPoints += std::exchange(partner->numPoints, 0);
}

// The neighbours are found through the tile's own cell, so call this while the tile still has one.
// A blocker does not pass hits on, which keeps one hit from spreading along a group of blockers.
void EffectTargets::HitCollateralBlockers(Ref<AbstractTile> tile, const std::string& identity) {
  if (!tile || !tile->BoardPiece() || tile.Is<BlockerTile>()) return;
  for (const auto& piece : tile->BoardPiece()->OrthogonalNeighbors()) {
    const auto blocker = piece->Tile().As<BlockerTile>();
    if (blocker && blocker->hasColateralHits) Strike(blocker, identity);
  }
}

// The result lets a caller skip its own Destroy() for a tile that was healed instead.
bool EffectTargets::HealIfBroken(Ref<AbstractTile> tile) {
  const auto broken = tile.As<BrokenTile>();
  if (broken) broken->HealBrokenTileAndReplace(true, true, true, true, /*destroyHealedTile=*/false);
  return bool(broken);
}

void EffectTargets::MuteIfOnLine(Ref<AbstractTile> tile, BoardCoord center, int margin) {
  const auto line = tile.As<DirectionalDestroyTile>();
  if (!line || !line->BoardPiece()) return;
  const BoardCoord offset = line->BoardPiece()->BoardPosition - center;
  // A column piece is compared by column and any other line piece by row. With the centre in
  // column 4 and a margin of 1, a column piece in column 5 is at distance 1 and is muted, while
  // one in column 6 still fires.
  const int distance = line->tileType == TileTypeAsset::DIRECTIONAL_VER ? offset.col : offset.row;
  if (std::abs(distance) <= margin) line->dontLaunchEffect = true;
}

bool EffectTargets::IsMutedLine(Ref<AbstractTile> tile) {
  const auto line = tile.As<DirectionalDestroyTile>();
  return line && line->dontLaunchEffect;
}

// One combined flag on either piece is enough, but the partner must be a power piece too. It is
// fetched before anything is finished, so the link is not needed afterwards.
void EffectTargets::FinishCombinedPair(Ref<AbstractTile> owner) {
  const auto trigger = owner.As<TriggerTile>();
  const auto partner = trigger ? trigger->theOtherTileSwitched.As<TriggerTile>() : nullptr;
  if (!partner || !(trigger->isTriggerCombined || partner->isTriggerCombined)) return;
  FinishTrigger(partner);
  FinishTrigger(trigger);
}

int EffectTargets::RandomLineKind() {
  // The upper bound is exclusive, so the draw is 0 or 1.
  return Random::Range(0, 2) == 1 ? TileTypeAsset::DIRECTIONAL_VER : TileTypeAsset::DIRECTIONAL_HOR;
}

// Empty cells are skipped, so a position in the list does not tell the tile's row or column.
TileList EffectTargets::TilesByColumn() {
  const auto board = Match3Manager::Instance()->gameBoard();
  TileList tiles;
  for (int column = 0; column < board->numColumns; ++column) {
    for (const auto& piece : board->GetPiecesInColumn(column)) {
      if (piece->Tile()) tiles.push_back(piece->Tile());
    }
  }
  return tiles;
}

Shared<WallPiecesManager> EffectTargets::Walls() {
  const auto board = Match3Manager::Instance()->ActiveBoard();
  if (!board || !board->doesBoardHaveWallPieces) return nullptr;
  return board->wallPiecesManager();
}

void EffectTargets::NotifyDetectors(Ref<TilesTriggerListener> volume, Ref<DestroyEffect> effect) {
  using Detector = Ref<DestroyEffectDetector>;
  volume->OnDetectorEnter.Add(effect,
                              [effect](Detector met) { met->RaiseDestroyEffectEnter(effect); });
  volume->OnDetectorStay.Add(effect,
                             [effect](Detector met) { met->RaiseDestroyEffectStay(effect); });
  volume->OnDetectorExit.Add(effect,
                             [effect](Detector met) { met->RaiseDestroyEffectExit(effect); });
}

void EffectTargets::CloseVolume(Ref<TilesTriggerListener> volume) {
  const auto collider = volume->GetComponent<Collider>();
  // The volume may have grown since its last overlap test, and without this one the tiles reached
  // in between would be missed. A collider that is already off is not tested again.
  if (collider && collider->IsActiveAndEnabled()) collider->TestOverlapsNow();
  volume->DisableCollider();
}

// Meant to be called once per frame. At a speed of 15.5 the scale gains 15.5 per second whatever
// the frame rate, or 7.75 in half a second.
void EffectTargets::Stretch(Ref<SceneNode> volume, float speed) {
  const Vec3 growth = kForward * speed * Time::DeltaTime();
  volume->transform->SetLocalScale(volume->transform->LocalScale() + growth);
}

Vec3 EffectTargets::CellScale(float cells) {
  return {Match3BoardRenderer::horizTileDistance * cells,
          Match3BoardRenderer::vertTileDistance * cells, 1};
}

// A tile that is already without gravity is not recorded. If another effect holds it, this one
// will not let it fall early.
void HeldTiles::Hold(Ref<AbstractTile> tile) {
  if (!EffectTargets::HasGravity(tile)) return;
  EffectTargets::SetGravity(tile, false);
  _tiles.insert(tile);
}

void HeldTiles::Release(Ref<AbstractTile> tile) {
  // Erasing first makes a repeated release harmless, and tiles that were never held here are
  // ignored.
  if (_tiles.erase(tile)) EffectTargets::SetGravity(tile, true);
}

void HeldTiles::ReleaseAll() {
  // Release() erases from the set, so the loop runs over a copy.
  for (const auto& tile : _tiles.ToVector()) Release(tile);
}

// A cell that is already closed is left out of the list, so whoever closed it decides when it
// opens.
bool ClosedCells::Close(Ref<Match3BoardPiece> piece) {
  if (!piece || !piece->allowTileFalling) return false;
  piece->allowTileFalling = false;
  _pieces.push_back(piece);
  return true;
}

void ClosedCells::OpenAll() {
  // Emptying the list as it is taken means that a second call opens nothing, even if another
  // effect has closed the same cells since. Cells that no longer exist are skipped.
  for (const auto& piece : std::exchange(_pieces, {})) {
    if (piece) piece->allowTileFalling = true;
  }
}

}  // namespace quillmoor
