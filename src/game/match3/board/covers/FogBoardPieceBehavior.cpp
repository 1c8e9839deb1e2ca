/*
 * Keeps the tile of a fogged cell locked and clears the fog when a match or a colour bomb's
 * destruction beside it, a power-up, a destroy effect or the end of the board calls for it.
 * Clearing has two halves: DeactivateFog stops listening and, after a short delay, hides the fog
 * and drops the flags, while ReleaseTile unlocks the tile. The second half must follow the first,
 * because UnFogBoardTile reads isFogDeactivating. Some causes are ignored while the cell is also
 * dark.
 */
#include "game/match3/board/covers/FogBoardPieceBehavior.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"
#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/effects/lines/CrossDirectionalDestroyEffect.h"
#include "game/match3/effects/lines/NivoraDirectionalDestroyEffect.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/render/pieces/FogRenderer.h"
#include "game/match3/specials/powerups/effects/PowerUpEffect.h"
#include "game/match3/tiles/NormalTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

/// The fog outlasts the hit that clears it, so that the same hit does not reach what is under it.
constexpr float kClearingDelay = 0.01f;

}  // namespace

ENGINE_DESCRIBE(FogBoardPieceBehavior) {}

void FogBoardPieceBehavior::InitBehavior() {
  Base::InitBehavior();
  _fogRendererComponent = Instantiate(Assets::Get<FogRenderer>(FOG_BEHAVIOR_PREFAB), transform);
  BoardPiece->OnTileChange.Add(this, &Self::OnTileChange);
  DestroyEffect::OnDestroyEffectFinished.Add(this, &Self::OnDestroyEffectFinished);

  // The object may already have a listener that others use, so clearing the fog later removes only
  // this behaviour's handlers from it.
  _neighbourListener = GetOrAddComponent<NeighbourMatchesListener>();
  _neighbourListener->OnNeighborTileMatched.Add(this, &Self::OnNeighborMatched);
  _neighbourListener->OnNeighborTileDestroy.Add(this, &Self::OnNeighborDestroyed);

  SetFogActive(true);
  Match3Logic::OnEndBoard.Add(this, &Self::OnBoardComplete);
  Match3Logic::OnWinGameImmediate.Add(this, &Self::OnBoardComplete);
}

void FogBoardPieceBehavior::SetFogActive(bool isActive) {
  _isFogActive = isActive;
  BoardPiece->SetIsCovered(isActive);
  BoardPiece->SetIfBoardPieceHasFog(isActive);
}

void FogBoardPieceBehavior::FogBoardTile(Ref<AbstractTile> target) { target->LockUnderCover(); }

void FogBoardPieceBehavior::UnFogBoardTile(Ref<AbstractTile> target) {
  // The cell becomes a target again only if no darkness remains on it and the tile is a normal
  // one.
  if (!BoardPiece->GetIfBoardPieceHasDarkness() && target.Is<NormalTile>()) {
    BoardPiece->boardPieceCantBeTarget = false;
  }
  // When a tile merely leaves, the flag stays and the cell keeps its fog for the next tile. During
  // clearing it drops here, ahead of the delayed SetFogActive.
  if (isFogDeactivating) BoardPiece->SetIfBoardPieceHasFog(false);
  target->ResetTileToCachedSettings();
}

void FogBoardPieceBehavior::ReleaseTile() {
  if (tile) UnFogBoardTile(std::exchange(tile, nullptr));
}

void FogBoardPieceBehavior::DeactivateFog(Ref<AbstractTile> cause) {
  // Only the first cause gets through, so several hits still give one fade and one event.
  if (std::exchange(isFogDeactivating, true)) return;
  // A cause in the same row makes this true: with the fog at row 3, column 4, a cause at row 3,
  // column 5 gives true and one at row 2, column 4 gives false. No cause, or one without a piece,
  // also gives false.
  const bool vertical = cause && cause->BoardPiece() &&
                        cause->BoardPiece()->BoardPosition.row == BoardPiece->BoardPosition.row;
  BoardPiece->OnTileChange.RemoveAll(this);
  RemoveAll(this, _neighbourListener->OnNeighborTileMatched,
            _neighbourListener->OnNeighborTileDestroy);

  CallAfter(this, RealSeconds(kClearingDelay), [this, vertical] {
    // The renderer must come before SetFogActive(false), as TurnOffFogRenderer does nothing once
    // the fog is inactive.
    TurnOffFogRenderer(vertical);
    SetFogActive(false);
    OnUnFogBoardPiece();
  });
}

void FogBoardPieceBehavior::ForceRemoveFog() {
  DeactivateFog(nullptr);
  ReleaseTile();
}

void FogBoardPieceBehavior::TurnOnFogRenderer() {
  if (_fogRendererComponent) _fogRendererComponent->sceneObject->SetActive(true);
}

void FogBoardPieceBehavior::TurnOffFogRenderer(bool vertical) {
  if (_isFogActive && _fogRendererComponent) _fogRendererComponent->HideFogFX(vertical);
}

void FogBoardPieceBehavior::OnTileChange(Ref<Match3BoardPiece>, Ref<AbstractTile> entering,
                                         Ref<AbstractTile> leaving) {
  if (!_isFogActive) return;
  // Both can be null when the first tile arrives; ReleaseTile then does nothing.
  if (leaving == tile) ReleaseTile();
  if (!entering) return;
  tile = entering;
  FogBoardTile(entering);
}

void FogBoardPieceBehavior::OnNeighborMatched(Listener, Ref<Match3BoardPiece>,
                                              Ref<AbstractTile> neighbor) {
  // Darkness shields the fog: a match beside a dark cell is not spent on it.
  if (BoardPiece->GetIfBoardPieceHasDarkness()) return;
  DeactivateFog(neighbor);
  // The match is spent on the fog: an obstacle under it must take it for one it has already felt.
  if (tile) tile->AddMatch(neighbor->GetLastMatch());
  // Comes after AddMatch because it empties tile.
  ReleaseTile();
  neighbor->BoardPiece()->TilesThatHaveAffectedBoardPiece.push_back(neighbor->GetTileGUID());
}

void FogBoardPieceBehavior::OnNeighborDestroyed(Listener, Ref<Match3BoardPiece>,
                                                Ref<AbstractTile> neighbor) {
  const std::string& colorBomb = TileTypeAsset::Current()->GetNameByIndex(TileTypeAsset::COLORBOMB);
  // Of all the ways a neighbour can be destroyed, only one whose mark contains the colour bomb's
  // name clears the fog from here.
  if (!neighbor.IsReadable() || !strings::Contains(neighbor->destroyedBy(), colorBomb)) return;
  DeactivateFog(neighbor);
  if (tile) {
    tile->AddMatch(neighbor->GetLastMatch());
    tile->SetDestroyedBy(neighbor->destroyedBy());
  }
  ReleaseTile();
}

void FogBoardPieceBehavior::BoardPieceBehaviourHitByPowerUpEffect(
    Ref<PowerUpEffect> powerUpEffect) {
  if (BoardPiece->GetIfBoardPieceHasDarkness()) return;
  const bool hasEffect = powerUpEffect && powerUpEffect->destroyEffect();
  // Without an effect there is no tile to fade away from, and the fog clears with no cause.
  DeactivateFog(hasEffect ? powerUpEffect->destroyEffect()->ownerTile() : nullptr);
  ReleaseTile();
}

void FogBoardPieceBehavior::BoardPieceHitByDestroyEffect(Ref<ZRDestroyEffect> destroyEffect) {
  if (BoardPiece->GetIfBoardPieceHasDarkness()) return;
  // The tile stays locked, and so safe from the effect, until the effect has finished.
  _destroyEffectFogWasHitBy = destroyEffect;
  // These two effects start the clearing at the hit, the others when they finish. Either way the
  // tile is released in OnDestroyEffectFinished, where a second DeactivateFog has no effect.
  if (destroyEffect.Is<NivoraDirectionalDestroyEffect>() ||
      destroyEffect.Is<CrossDirectionalDestroyEffect>()) {
    DeactivateFog(destroyEffect->ownerTile());
  }
}

void FogBoardPieceBehavior::OnDestroyEffectFinished(Ref<DestroyEffect> effect) {
  // The event reports effects from the whole board. The IsAssigned test keeps a cell that none has
  // hit from responding.
  if (!_destroyEffectFogWasHitBy.IsAssigned() || _destroyEffectFogWasHitBy != effect) return;
  DeactivateFog(effect->ownerTile());
  ReleaseTile();
  DestroyEffect::OnDestroyEffectFinished.RemoveAll(this);
}

void FogBoardPieceBehavior::OnBoardComplete() {
  RemoveAll(this, Match3Logic::OnEndBoard, Match3Logic::OnWinGameImmediate);
  // The tile is not released here, so the fog goes but its lock remains.
  if (_isFogActive) DeactivateFog(nullptr);
}

}  // namespace quillmoor
