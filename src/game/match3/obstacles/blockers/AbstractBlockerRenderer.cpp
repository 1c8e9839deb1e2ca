/*
 * Keeps its own layer count, set by Init, and plays one effect when a hit leaves layers and
 * another when it leaves none. Effects are timed copies of a template, placed at the renderer. The
 * sprite's sorting order comes from the tile's board cell.
 */
#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractBlockerRenderer) {
  ENGINE_FIELDS(hitParticlesPrefab, destroyParticlesPrefab);
}

void AbstractBlockerRenderer::Init(const ValueList& parameters) {
  _layers = parameters.at(0).As<int>();
}

void AbstractBlockerRenderer::Start() {
  Base::Start();
  if (ownerTile && spriteRenderer) UpdateSortingOrder();
}

void AbstractBlockerRenderer::HitBlocker() {
  // With 2 layers, the first hit leaves 1 and shows a lost layer; the second leaves 0 and shows
  // the destruction.
  if (--_layers < 1) return DoDestroyEffect();
  DoLoseLayerEffect();
}

void AbstractBlockerRenderer::DoLoseLayerEffect() {
  if (IsActiveAndEnabled()) LaunchParticle(hitParticlesPrefab);
}

void AbstractBlockerRenderer::DoDestroyEffect() { LaunchParticle(destroyParticlesPrefab); }

int AbstractBlockerRenderer::BoardOrder() const {
  const auto piece = ownerTile ? ownerTile->BoardPiece() : nullptr;
  return piece ? GetSortingLayerBasedOnBoardPosition(piece->BoardPosition) : 0;
}

void AbstractBlockerRenderer::UpdateSortingOrder() {
  if (spriteRenderer && ownerTile && ownerTile->BoardPiece())
    spriteRenderer->sortingOrder = BoardOrder();
}

void AbstractBlockerRenderer::LaunchParticle(Ref<SceneObject> prefab, bool parentToRenderer) {
  if (!prefab) return;
  const auto copy =
      Instantiate(prefab, parentToRenderer ? transform : Match3Manager::Instance()->fxPool);
  // The copy is placed explicitly because its parent may be the shared effects pool, not this
  // renderer.
  copy->transform->SetPosition(transform->Position());
  const auto particles = copy->GetComponent<ParticleSystem>();
  // A system lasting 1.5 seconds is kept for 3, which gives late particles time to finish. The
  // template must carry its ParticleSystem on its root object.
  Destroy(copy, 2 * particles->duration);
  particles->Play();
}

void AbstractBlockerRenderer::LaunchParticleAt(const std::vector<Ref<SceneObject>>& prefabs,
                                               int index, bool parentToRenderer) {
  if (IsActiveAndEnabled() && index >= 0 && index < std::ssize(prefabs))
    LaunchParticle(prefabs[index], parentToRenderer);
}

}  // namespace quillmoor
