/*
 * Holds the quicksand tile and the renderers that draw layered sand. On initialisation the tile
 * spawns another tile inside itself and switches off what would let it be hit or targeted; a hit
 * that finds no layers left restores those settings and puts the inner tile into the cell.
 * Renderers keep layer counts of their own, separate from the tile's NumLayers, and change them in
 * HitBlocker and RegenBlocker. One renderer has a single count, while the other two keep regrowing
 * sand and fixed bottom layers apart.
 */
#include "game/match3/legacy/quicksand/QuickSandBlockerTile.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/regrowth/RegrowthControllers.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuickSandBlockerTile) { ENGINE_FIELDS(cagedBlockerTile, cagedBlockerLayers); }
ENGINE_DESCRIBE(QuickSandCageRenderer) { ENGINE_FIELDS(layersSprites); }
ENGINE_DESCRIBE(QuickSandRenderer) { ENGINE_FIELDS(sandSprites); }
ENGINE_DESCRIBE(QuickSandRendererByLayers) { ENGINE_FIELDS(hitParticles); }

namespace {

/// A copy of the template at that point among the level's effects, gone after 3 s.
Ref<SceneObject> Burst(Ref<SceneObject> prefab, Ref<Transform> at) {
  const auto manager = Match3Manager::Current();
  if (!prefab || !manager || !at) return nullptr;
  const auto copy = Instantiate(prefab, manager->fxPool);
  copy->transform->SetPosition(at->Position());
  if (const auto particles = copy->GetComponent<ParticleSystem>()) particles->Play();
  Destroy(copy, 3.f);
  return copy;
}

}  // namespace

// The quicksand.

void QuickSandBlockerTile::InitComponent() {
  BlockerTile::InitComponent();
  // The template only supplies a type and a colour; the tile that is really shown is spawned in
  // CageTile.
  toSpawnTile = cagedBlockerTile ? cagedBlockerTile->GetComponent<AbstractTile>() : nullptr;
  CageTile();
}

void QuickSandBlockerTile::CageTile() {
  const auto manager = Match3Manager::Current();
  const auto renderer = manager ? manager->BoardRenderer() : nullptr;
  // The check on spawnedTile keeps a repeated initialisation from sinking a second tile.
  if (!toSpawnTile || !renderer || spawnedTile) return;
  spawnedTile = renderer->SpawnSpecificTile(toSpawnTile->tileType, toSpawnTile->tileColor);
  if (!spawnedTile) return;
  const auto holder = tileModelTransform ? tileModelTransform : transform;
  spawnedTile->transform->SetParent(holder, false);
  spawnedTile->transform->SetPosition(transform->Position());
  if (const auto blocker = spawnedTile.As<BlockerTile>()) {
    // A caged blocker needs its layers set twice, on the tile and on its renderer, because the
    // renderer draws from its own count.
    blocker->NumLayers = cagedBlockerLayers;
    const auto look = blocker->tileGraphicController
                          ? blocker->tileGraphicController->GetRendererComponent()
                          : nullptr;
    if (const auto layered = look.As<AbstractBlockerRenderer>())
      layered->SilentChangeOfLayers(cagedBlockerLayers);
  }
  if (spawnedTile->cachedCollider) spawnedTile->cachedCollider->SetEnabled(false);
  // The original values must be read before they are overridden below; FreeCagedTile gives them
  // back.
  originalIsDestructible = spawnedTile->isDestructible();
  originalCantBeTarget = spawnedTile->cantBeTarget();
  spawnedTile->SetIsDestructible(false);
  spawnedTile->SetCantBeTarget(true);
}

void QuickSandBlockerTile::TileDestroy(bool useEffect, bool usePoints, bool useSound,
                                       bool useBulkFxSound) {
  // The count is read before the base class handles the hit. A hit that finds 1 layer frees
  // nothing, and a later one that finds 0 frees the tile, which is then already in the cell when
  // the base call runs.
  if (NumLayers < 1) FreeCagedTile();
  OnQuickSandTileDestroyed(this);
  BlockerTile::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

void QuickSandBlockerTile::FreeCagedTile() {
  // Clearing the field at once means a second call finds nothing to free.
  const auto tile = std::exchange(spawnedTile, nullptr);
  const auto piece = BoardPiece();
  if (!tile || !piece) return;
  tile->SetIsDestructible(originalIsDestructible);
  tile->SetCantBeTarget(originalCantBeTarget);
  piece->SetTile(tile);
  tile->InitAfterAttachedToBoard();
  tile->matchCount = matchCount;
  if (tile->cachedCollider) tile->cachedCollider->SetEnabled(true);
  const auto manager = Match3Manager::Current();
  const auto renderer = manager ? manager->BoardRenderer() : nullptr;
  // The freed tile has to leave the quicksand's transform, under which CageTile put it, before the
  // quicksand goes.
  tile->transform->SetParent(renderer ? renderer->transform : transform->Parent(), true);
  // The cell holds the freed tile now, so the quicksand, going, leaves it alone.
  tile->MakeTemporallyImmune();
}

void QuickSandBlockerTile::HittingTile() { ShowTheHit(); }

void QuickSandBlockerTile::RegenTile() {
  BlockerTile::RegenTile();
  ShowRegrowth();
}

// The sprite for each layer count.

void QuickSandCageRenderer::Init(const ValueList& parameters) {
  AbstractBlockerRenderer::Init(parameters);
  ShowLayers();
}

void QuickSandCageRenderer::ShowLayers() {
  // A count without a sprite leaves the present picture as it is. Three layers show
  // layersSprites[2].
  if (_layers < 1 || _layers > static_cast<int>(layersSprites.size()) || !spriteRenderer) return;
  spriteRenderer->sprite = layersSprites[_layers - 1];
}

void QuickSandCageRenderer::HitBlocker() {
  --_layers;
  // The burst takes the cage's scale so that it matches the size of what was hit.
  if (const auto burst = Burst(hitParticlesPrefab, transform))
    burst->transform->SetLocalScale(transform->LocalScale());
  if (_layers > 0) ShowLayers();
}

void QuickSandCageRenderer::RegenBlocker() {
  ++_layers;
  ShowLayers();
}

void QuickSandCageRenderer::SilentChangeOfLayers(int layers) {
  _layers = layers;
  ShowLayers();
}

// Sand over bottom layers.

void QuickSandRenderer::Init(const ValueList& parameters) {
  RegrowingLayersRenderer::Init(parameters);
  ShowGraphic();
}

void QuickSandRenderer::ShowGraphic() {
  if (!spriteRenderer) return;
  // While sand is left, only the sand sprite changes: 2 layers show sandSprites[1]. A count above
  // the number of sprites keeps the old picture.
  if (layersRegen > 0) {
    if (layersRegen <= std::ssize(sandSprites)) {
      spriteRenderer->sprite = sandSprites[layersRegen - 1];
      spriteRenderer->SetEnabled(true);
    }
    return;
  }
  // The first call without sand only hides the sand sprite. Later calls find it already off and go
  // on to the bottom layers, which fits HitBlocker, where the hit that takes the last sand leaves
  // the bottom untouched.
  if (spriteRenderer->IsEnabled()) {
    spriteRenderer->SetEnabled(false);
    return;
  }
  HideSpentBottomLayers();
}

void QuickSandRenderer::PlayHitParticle(bool regrowing) {
  Launch(regrowing ? regenHitParticle : nonRegenHitParticle);
}

void QuickSandRenderer::HitBlocker() {
  // Sand goes before bottom layers. With 1 sand and 2 bottom layers, the first hit hides the sand,
  // the second takes a bottom layer, and the third takes the last one and launches the destroy
  // effect without redrawing.
  if (layersRegen <= 0) {
    PlayHitParticle(false);
    if (--layersNonRegen <= 0) Launch(destroyEffectParticle);
  } else {
    PlayHitParticle(true);
    --layersRegen;
  }
  if (layersRegen > 0 || layersNonRegen > 0) ShowGraphic();
  StopPreRegen();
}

void QuickSandRenderer::RegenBlocker() {
  // Sand that was eaten away to the bottom does not come back.
  if (layersRegen <= 0) return;
  ++layersRegen;
  Launch(regenParticle);
  OnRegrown();
  // The layer that completes the sand fades in; lower counts just swap the sprite.
  if (layersRegen == std::ssize(sandSprites)) {
    StartRoutine(FadeInTopLayer());
  } else {
    ShowGraphic();
  }
  StopPreRegen();
}

void QuickSandRendererByLayers::Init(const ValueList& parameters) {
  QuickSandRenderer::Init(parameters);
  // The index is the layer count less one, so 3 layers play particles 2, 1 and 0 on successive
  // hits.
  currentHitParticle = totalLayers - 1;
}

void QuickSandRendererByLayers::PlayHitParticle(bool) {
  // The index may lie outside the list, since regrowth raises it without a limit and a silent
  // change to 0 layers makes it -1. With two particles, index 4 plays the second.
  if (!hitParticles.empty())
    Launch(
        hitParticles[std::clamp(currentHitParticle, 0, static_cast<int>(hitParticles.size()) - 1)]);
  currentHitParticle = std::max(currentHitParticle - 1, 0);
}

void QuickSandRendererByLayers::SilentChangeOfLayers(int layers) {
  QuickSandRenderer::SilentChangeOfLayers(layers);
  currentHitParticle = layers - 1;
}

}  // namespace quillmoor
