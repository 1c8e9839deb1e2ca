/*
 * Draws plain, broken and trigger tiles and plays their entrance. Init has to come first: where an
 * appear effect is expected it collects the mesh renderers and switches them off, and
 * ExecuteAppearEffect switches them on again. With a burst prefab, the sprite fades in while the
 * burst plays on the model.
 */
#include "game/match3/render/tiles/ZRNormalRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace quillmoor {
namespace {

// Delay before a spawned burst is destroyed, whatever appearTime is.
constexpr float kBurstSeconds = 5;

}  // namespace

ENGINE_DESCRIBE(ZRNormalRenderer) { ENGINE_FIELDS(appearParticlesPrefab, superChargerVisual); }
ENGINE_DESCRIBE(BrokenTileRenderer) {
  ENGINE_FIELDS(brokenTileHealedSprite, brokenTileRendererColor);
}
ENGINE_DESCRIBE(ZRTriggerRenderer) { ENGINE_FIELDS(appearParticlesPrefab); }

void ZRNormalRenderer::Init(const ValueList& parameters) {
  if (parameters.size() >= 2) isSuperCharger = parameters[1].TryAs<bool>();
  InitEffectsControllers(parameters);
  if (hasAppearEffect) {
    _meshRenderers = GetComponentsInChildren<MeshRenderer>();
    DeactivateMeshRenderers();
  }
  if (!superChargerVisual) return;
  // A tile that waits hidden, as on a sleeping cell, has not met its sprite yet.
  if (spriteRenderer) spriteRenderer->SetEnabled(isSuperCharger == false);
  // An empty isSuperCharger equals neither true nor false, so it turns off both the sprite and
  // this visual.
  superChargerVisual->SetActive(isSuperCharger == true);
}

void ZRNormalRenderer::ExecuteAppearEffect() {
  if (appearParticlesPrefab) {
    Destroy(SpawnOnModel(appearParticlesPrefab), kBurstSeconds);
    ShowParticles(true);
    tween::Fade(spriteRenderer, spriteRendererFinalAlpha, appearTime * 7 / 8);
  } else {
    Base::ExecuteAppearEffect();
  }
  ActivateMeshRenderers();
}

void ZRNormalRenderer::ActivateMeshRenderers() {
  // The list is empty unless Init found hasAppearEffect set, and then this does nothing.
  for (const auto& mesh : _meshRenderers) mesh->SetEnabled(true);
}

void ZRNormalRenderer::DeactivateMeshRenderers() {
  for (const auto& mesh : _meshRenderers) mesh->SetEnabled(false);
}

void BrokenTileRenderer::TileRendererHitByTriggerTile() {
  spriteRenderer->sprite = brokenTileHealedSprite;
}

void ZRTriggerRenderer::ExecuteAppearEffect() {
  if (appearParticlesPrefab) Destroy(SpawnOnModel(appearParticlesPrefab), kBurstSeconds);
  ShowParticles(true);
  // The wait and the fade add up to appearTime: with 0.8 it waits 0.1 and fades for 0.7.
  tween::Fade(spriteRenderer, 1, appearTime * 7 / 8).Delay(appearTime / 8);
}

}  // namespace quillmoor
