/*
 * Shows a quilt's layers as knots and, a moment after the last one, tells the tile to go.
 * SetQuiltsPattern has to run first, since the knot effects and that last call go through the tile
 * it stores. Hits arrive at RemoveQuiltKnotSprite and forced removals at
 * RemoveAllQuiltKnotSprites; both take the count of layers after it was lowered.
 */
#include "game/match3/obstacles/quilts/QuiltsBlockerRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/quilts/QuiltsTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuiltsBlockerRenderer) {
  ENGINE_FIELDS(_quiltsPattern, _quiltsKnotSpriteRenderers, _quiltsNeighborStrings,
                _destroyAllKnotsParticleSpeed, _destroyQuiltAfterLastKnot);
}

void QuiltsBlockerRenderer::SetQuiltsPattern(Ref<QuiltsTile> tile) {
  _quiltsTile = tile;
  if (_quiltsPattern && tile) _quiltsPattern->sprite = tile->quiltSprite();
}

void QuiltsBlockerRenderer::SetQuiltsInitialKnotSprites(int knots) {
  for (int i = 0; i < std::ssize(_quiltsKnotSpriteRenderers); ++i) {
    if (_quiltsKnotSpriteRenderers[i]) _quiltsKnotSpriteRenderers[i]->SetEnabled(i < knots);
  }
}

void QuiltsBlockerRenderer::PlayKnotEffect(const std::vector<Ref<SceneObject>>& effects, int index,
                                           float speed) {
  if (index < 0 || index >= std::ssize(effects) || !effects[index]) return;
  const auto copy = Instantiate(effects[index], Match3Manager::Instance()->fxPool, false);
  // The prefab's own position serves as an offset from the quilt.
  copy->transform->SetPosition(copy->transform->LocalPosition() + transform->Position());
  const auto particles = copy->GetComponent<ParticleSystem>();
  if (!particles) return;
  particles->simulationSpeed *= speed;
  Destroy(copy, 2 * particles->duration);
  particles->Play();
}

void QuiltsBlockerRenderer::RemoveQuiltKnotSprite(int layersLeft) {
  // The lowered count is also the index of the knot just lost: going from 3 layers to 2 hides knot
  // 2.
  if (layersLeft >= 0 && layersLeft < std::ssize(_quiltsKnotSpriteRenderers) &&
      _quiltsKnotSpriteRenderers[layersLeft]) {
    _quiltsKnotSpriteRenderers[layersLeft]->SetEnabled(false);
  }
  // The effects run the other way from the knots: 2 layers left picks effect 1, and 0 left picks
  // effect 3. An index outside the list plays nothing.
  if (_quiltsTile)
    PlayKnotEffect(_quiltsTile->quiltsKnotParticleSystems(), QUILT_UNIQUE_STYLES - layersLeft, 1);
  if (layersLeft >= 1) return;
  if (_quiltsTile) _quiltsTile->SetStartedChainReaction(true);
  StartRoutine(DestroyLastQuiltKnot());
}

void QuiltsBlockerRenderer::RemoveAllQuiltKnotSprites(int layersLeft) {
  // The bound is inclusive because the count was already lowered. A quilt that had 2 layers passes
  // 1, and knots 0 and 1 both go.
  for (int i = 0; i <= layersLeft && i < std::ssize(_quiltsKnotSpriteRenderers); ++i) {
    if (_quiltsKnotSpriteRenderers[i]) _quiltsKnotSpriteRenderers[i]->SetEnabled(false);
  }
  if (_quiltsTile) {
    PlayKnotEffect(_quiltsTile->quiltsAllKnotParticleSystems(), QUILT_UNIQUE_STYLES - layersLeft,
                   _destroyAllKnotsParticleSpeed);
  }
  TurnOffAllQuiltsNeighborStrings();
  StartRoutine(DestroyLastQuiltKnot());
}

Routine QuiltsBlockerRenderer::DestroyLastQuiltKnot() {
  co_await Seconds(_destroyQuiltAfterLastKnot);
  // The tile is tested after the wait, as it may have gone in the meantime.
  if (_quiltsTile) _quiltsTile->StartQuiltDestructionProcess();
}

void QuiltsBlockerRenderer::TurnOnQuiltsNeighborStrings(int index) {
  if (index >= 0 && index < std::ssize(_quiltsNeighborStrings) && _quiltsNeighborStrings[index])
    _quiltsNeighborStrings[index]->SetActive(true);
}

void QuiltsBlockerRenderer::TurnOffAllQuiltsNeighborStrings() {
  for (const auto& string : _quiltsNeighborStrings) {
    if (string) string->SetActive(false);
  }
}

}  // namespace quillmoor
