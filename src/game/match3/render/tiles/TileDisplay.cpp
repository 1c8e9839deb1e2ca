/*
 * Makes loose sprite copies of tiles and dresses tile objects with small behaviours that share no
 * state with one another. Sorting of trails and the search for an object to imitate happen once in
 * Start, a random sprite is picked at each enabling, and an animator is stopped from its own state
 * updates.
 */
#include "game/match3/render/tiles/TileDisplay.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/lines/TrailRenderer.h"
#include "engine/system/Random.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TrailRendererForceSortingLayer) { ENGINE_FIELDS(sortingOrder); }
ENGINE_DESCRIBE(SetRandomSprite) { ENGINE_FIELDS(targetSpriteRenderer, sprites); }
ENGINE_DESCRIBE(ImitateTileModelTransformActivity) { ENGINE_FIELDS(objectToImitate); }
ENGINE_DESCRIBE(ZRTileRendererAnimatorOptimization) {}
ENGINE_DESCRIBE(PipeParticleRotationController) { ENGINE_FIELDS(particleSystems); }

Ref<SpriteRenderer> SpriteUtils::CopyTile(Ref<SpriteRenderer> source,
                                          Ref<Transform> instancedTile) {
  return CopyTile(source->sprite, instancedTile, instancedTile->Position());
}

Ref<SpriteRenderer> SpriteUtils::CopyTile(Shared<Sprite> sprite, Ref<Transform> instancedTile,
                                          Vec3 spawnPosition) {
  const auto copy = SceneObject::Create("Copy of " + sprite->name)->AddComponent<SpriteRenderer>();
  // The copy has no parent, so its local scale is its world scale and must take the tile's whole
  // accumulated one.
  copy->transform->SetLocalScale(instancedTile->LossyScale());
  copy->transform->SetPosition(spawnPosition);
  copy->transform->SetRotation(instancedTile->Rotation());
  copy->sceneObject->SetLayer(instancedTile->sceneObject->Layer());
  copy->sprite = std::move(sprite);
  copy->sortingLayer = "Tiles";
  copy->sortingOrder = 100;
  return copy;
}

void TrailRendererForceSortingLayer::Start() {
  const auto trail = GetComponent<TrailRenderer>();
  trail->sortingLayer = "TileParticles";
  trail->sortingOrder = sortingOrder;
}

void SetRandomSprite::OnEnable() {
  if (!sprites.empty()) targetSpriteRenderer->sprite = Random::Cosmetic().Pick(sprites);
}

void ImitateTileModelTransformActivity::Start() {
  if (objectToImitate || !transform->Parent()) return;
  // Inactive objects are searched too, so a tile that is switched off at this moment is still
  // found.
  const auto tile = transform->Parent()->GetComponentInChildren<AbstractTile>(Inactive::Include);
  if (tile && tile->tileModelTransform) objectToImitate = tile->tileModelTransform->sceneObject;
}

void ImitateTileModelTransformActivity::Update() {
  if (objectToImitate) sceneObject->SetActive(objectToImitate->ActiveSelf());
}

void ZRTileRendererAnimatorOptimization::OnStateUpdate(Ref<Animator> animator,
                                                       const AnimatorStateInfo& state, int layer) {
  // Acts once per entry into the state, after it has played through and no blend is running on its
  // layer.
  if (_endStateReached || state.normalizedTime < 1 || animator->IsInTransition(layer)) return;
  _endStateReached = true;
  const bool bodyRests = animator->GetCurrentStateInfo(0).IsName("IdleNotGlowing");
  const bool overlayRests =
      animator->LayerCount() < 2 || animator->GetCurrentStateInfo(1).IsName("Empty");
  // The layer that comes to rest last does the switching: if layer 0 ends while layer 1 is not in
  // "Empty", the animator stays on until layer 1 ends and finds layer 0 in "IdleNotGlowing".
  if ((layer == 0 && overlayRests) || (layer == 1 && bodyRests)) animator->SetEnabled(false);
}

void PipeParticleRotationController::SetVertical() {
  if (particleSystems.empty()) particleSystems = GetComponentsInChildren<ParticleSystem>();
  // The angle is set, not added, so repeated calls leave it at 90.
  for (const auto& particles : particleSystems) particles->rotation = 90.f;
}

}  // namespace quillmoor
