/*
 * Keeps the layer counts behind a regrowing blocker's picture and runs its timed effects. Init
 * splits the total into fixed and regrowing layers and dresses the bottom sprites; later counts
 * come through SilentChangeOfLayers, which redraws and ends the warning. The warning can start
 * from a direct call or from the regenerator's static event, and preRegenPart keeps the two from
 * showing it twice. Drawing is left to derived kinds through ShowGraphic.
 */
#include "game/match3/legacy/growers/RegrowingLayersRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/regrowth/RegrowthControllers.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(RegrowingLayersRenderer) {
  ENGINE_FIELDS(nonRegenSprites, nonRegenSpriteRenderers, regenHitParticle, nonRegenHitParticle,
                regenParticle, readyToRegenParticle, destroyEffectParticle, topLayerRegenAnimTime,
                topLayerAppearRenderer);
}

void RegrowingLayersRenderer::Init(const ValueList& parameters) {
  totalLayers = parameters.at(0).As<int>();
  // Shorter lists are accepted: without a third entry there are no fixed layers, and without a
  // fourth the owner stays as it was. Only the total is required.
  layersNonRegen = parameters.size() > 2 ? parameters.at(2).As<int>() : 0;
  if (parameters.size() > 3) ownerTile = parameters.at(3).As<Ref<AbstractTile>>();
  layersRegen = totalLayers - layersNonRegen;
  layersNonRegen = std::min(layersNonRegen, totalLayers);
  for (int j = 0; j < std::ssize(nonRegenSpriteRenderers); ++j) {
    const auto renderer = nonRegenSpriteRenderers[j];
    if (!renderer) continue;
    // An even or odd draw picks one of two looks: layer 1 takes sprite 1 or sprite 4. An index
    // past the end of the list leaves the renderer's present sprite.
    const int look = Random::Range(0, 10000) % 2 == 1 ? j + 3 : j;
    if (look < std::ssize(nonRegenSprites)) renderer->sprite = nonRegenSprites[look];
    if (j >= layersNonRegen) renderer->SetEnabled(false);
  }
  BlockersRegeneratorController::OnBlockerIsOneTurnToRegen.Add(
      this, &RegrowingLayersRenderer::HandleOnBlockerIsOneTurnToRegen);
}

void RegrowingLayersRenderer::OnDestroy() {
  BlockersRegeneratorController::OnBlockerIsOneTurnToRegen.Remove(
      this, &RegrowingLayersRenderer::HandleOnBlockerIsOneTurnToRegen);
  AbstractBlockerRenderer::OnDestroy();
}

void RegrowingLayersRenderer::HideSpentBottomLayers() {
  // With 2 fixed layers left, renderers 0 and 1 are untouched and those from 2 up are hidden. The
  // lower bound of 0 keeps a negative count from becoming an index.
  for (int j = std::max(layersNonRegen, 0); j < std::ssize(nonRegenSpriteRenderers); ++j) {
    if (nonRegenSpriteRenderers[j]) nonRegenSpriteRenderers[j]->SetEnabled(false);
  }
}

void RegrowingLayersRenderer::Launch(Ref<SceneObject> prefab) {
  const auto manager = Match3Manager::Current();
  if (!prefab || !manager) return;
  // Parented to the effects pool, not to this object, so the burst can outlast the blocker.
  const auto copy = Instantiate(prefab, manager->fxPool);
  copy->transform->SetPosition(transform->Position());
  copy->SetActive(true);
  if (const auto particles = copy->GetComponent<ParticleSystem>()) particles->Play();
  Destroy(copy, 3.f);
}

Routine RegrowingLayersRenderer::FadeInTopLayer() {
  const auto material = topLayerAppearRenderer ? topLayerAppearRenderer->OwnMaterial() : nullptr;
  // Paced by the fixed-step clock, so the fade lasts one second at any frame rate.
  const float start = Time::FixedNow();
  for (float value = 0; value < 1;) {
    value = std::clamp(Time::FixedNow() - start, 0.f, 1.f);
    if (material) material->SetFloat("_Alpha", value);
    // The pass that reaches 1 skips the wait, so the loop ends in the same frame as full alpha.
    if (value < 1) co_await NextFrame();
  }
  if (material) material->SetFloat("_Alpha", 1);
  co_await Seconds(topLayerRegenAnimTime);
  // The regular picture is drawn before the fading one goes transparent, so the top layer does not
  // blink out between them.
  ShowRegrownTopLayer();
  if (material) material->SetFloat("_Alpha", 0);
}

void RegrowingLayersRenderer::OneTurnFromRegenerating() {
  AbstractBlockerRenderer::OneTurnFromRegenerating();
  // Warns only if a regrowing layer remains and one is missing: with 5 in total and 2 fixed, 2
  // regrowing layers warn, while 3 or 0 do not.
  if (layersRegen > 0 && layersRegen + layersNonRegen < totalLayers) StartPreRegen();
}

void RegrowingLayersRenderer::HandleOnBlockerIsOneTurnToRegen(Ref<BlockerTile> tile) {
  // Every renderer of this type hears the event; the null test stops an empty tile from matching
  // an unset owner.
  if (tile && tile == ownerTile) StartPreRegen();
}

void RegrowingLayersRenderer::StartPreRegen() {
  const auto manager = Match3Manager::Current();
  if (preRegenPart || !readyToRegenParticle || !manager) return;
  preRegenPart = Instantiate(readyToRegenParticle, manager->fxPool);
  preRegenPart->transform->SetPosition(transform->Position());
  for (const auto& particles : preRegenPart->GetComponentsInChildren<ParticleSystem>())
    particles->Play();
}

void RegrowingLayersRenderer::StopPreRegen() {
  // Cleared first, so a new warning can start while the old one is still dying away.
  const auto part = std::exchange(preRegenPart, nullptr);
  if (!part) return;
  for (const auto& particles : part->GetComponentsInChildren<ParticleSystem>(Inactive::Include))
    particles->rate = 0;
  Destroy(part, 3.f);
}

void RegrowingLayersRenderer::SilentChangeOfLayers(int layers) {
  // Stored before the redraw, because ShowGraphic works from the counts.
  layersRegen = layers;
  ShowGraphic();
  StopPreRegen();
}

}  // namespace quillmoor
