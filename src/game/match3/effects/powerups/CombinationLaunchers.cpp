/*
 * Launches a combined effect from a single tile, as though a power piece had been swapped into it.
 * The tile's kind selects the effect, and the launcher's subclass supplies the kind of the
 * partner. `Prepare` runs before the launch, so that the effect finds its owner, and any partner
 * it needs, already set up.
 */
#include "game/match3/effects/powerups/CombinationLaunchers.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractCombinationLauncher) {
  ENGINE_FIELDS(combinedWithColorBomb, combinedWithCrystalBomb, combinedWithBomb,
                combinedWithDirectional);
}
ENGINE_DESCRIBE(Bomb_CombinationLauncher) {}
ENGINE_DESCRIBE(Directional_CombinationLauncher) {}

// Without a board, a tile, an effect for its kind or a loaded template, this returns false and
// leaves the tile untouched.
bool AbstractCombinationLauncher::CombineAt(int row, int col) {
  const auto board = Match3Manager::Instance()->gameBoard();
  const auto owner = board ? board->FindTile({row, col}) : nullptr;
  const AssetReference address =
      owner ? CombinedEffectFor(*this, owner->tileType) : AssetReference();
  const Ref<SceneObject> effect = address ? Assets::Get<SceneObject>(address.address) : nullptr;
  if (!effect) return false;
  Prepare(owner, PartnerKind());
  DestroyEffect::LaunchFrom(effect, owner, {true});
  return true;
}

void AbstractCombinationLauncher::Prepare(Ref<AbstractTile> owner, int partnerKind) {
  if (!owner->isTrigger) return;
  // As in a real swap, the piece goes with the combination and fires nothing of its own.
  owner->useDestroyEffect = false;
  owner->SetIsMatched(true);
  const auto manager = Match3Manager::Instance();
  const int color = manager->probabilisticSpawnController->GetRandomUnweightedTileColor();
  // A colour bomb needs no partner tile; it takes the random colour itself.
  if (owner->tileType == TileTypeAsset::COLORBOMB) {
    owner->tileColor = color;
    return;
  }
  const bool isCarried = owner->tileType == TileTypeAsset::CRYSTALBOMB;
  const bool isCrossed =
      TileTypeAsset::IsDirectional(owner) && TileTypeAsset::IsDirectional(partnerKind);
  // A crystal bomb gets a partner of any kind, a line piece only another line piece. A bomb paired
  // with a line piece therefore stops here.
  if (!isCarried && !isCrossed) return;

  // The partner exists only to be read by the effect: it is hidden, cannot fall or collide, shares
  // the owner's cell and fires nothing.
  const auto partner = manager->BoardRenderer()->SpawnSpecificTile(partnerKind, color);
  EffectTargets::SetGravity(partner, false);
  EffectVisuals::HideTile(partner);
  partner->DeactivateCollider();
  partner->transform->SetPosition(owner->transform->Position());
  partner->SetBoardPiece(owner->BoardPiece());
  partner->SetDestroyedBy("Fake");
  partner->useDestroyEffect = false;
  if (const auto bomb = partner.As<BombTile>()) bomb->spawnTimeBomb = false;
  owner->theOtherTileSwitched = partner;
}

}  // namespace quillmoor
