/*
 * Runs a blocker whose look and value can come from a running event. A hit goes to the renderer at
 * once, while FinishHit clears up after waitAnim seconds and destroys the tile when no layer is
 * left.
 */
#include "game/match3/obstacles/collectibles/CollectibleSpawnerTile.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/match3/render/tiles/TileGraphicController.h"

namespace quillmoor {

ENGINE_DESCRIBE(CollectibleSpawnerTile) { ENGINE_FIELDS(waitAnim, _value); }
ENGINE_DESCRIBE(CollectibleSpawnerBlockerRenderer) { ENGINE_FIELDS(_animator); }

void CollectibleSpawnerTile::InitComponent() {
  // An empty std::function throws when called, so it is tested first; without an event the prefab
  // and _value stay as they are.
  if (const auto collectible =
          collectibleOfTheRunningEvent ? collectibleOfTheRunningEvent() : std::nullopt) {
    const auto [look, worth] = *collectible;
    if (look && tileGraphicController) tileGraphicController->tileRendererPrefab = look;
    _value = worth;
  }
  Base::InitComponent();
}

void CollectibleSpawnerTile::HittingTile() {
  const auto renderer = BlockerRenderer();
  if (!renderer) return;
  renderer->SetDestroyedBy(destroyedBy());
  renderer->HitBlocker();
  StartRoutine(FinishHit());
}

Routine CollectibleSpawnerTile::FinishHit() {
  co_await Seconds(waitAnim);
  if (tileGraphicController) tileGraphicController->DestroyHitByTriggerRenderer();
  // Read after the wait, so layers lost in the meantime count too.
  if (NumLayers < 1) Destroy(true, true, true, true);
}

void CollectibleSpawnerBlockerRenderer::DoDestroyEffect() {
  Base::DoDestroyEffect();
  if (_animator) _animator->SetBool("Collected", true);
}

}  // namespace quillmoor
