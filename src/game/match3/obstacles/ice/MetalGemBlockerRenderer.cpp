/*
 * Shows a metal cover as one object per layer and plays a break effect at each hit. The count in
 * layers is set by Init, lowered by HitBlocker, and turned into active objects by
 * SetGraphicToShow. RegenBlocker and SilentChangeOfLayers redraw without a break effect. If
 * hasAppearEffect is set, Awake makes the sprites transparent and ExecuteAppearEffect must run
 * before they can be seen.
 */
#include "game/match3/obstacles/ice/MetalGemBlockerRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

constexpr float kBreakCopySeconds = 3;

void Play(Ref<SceneObject> effect) {
  effect->SetActive(true);
  if (const auto particles = effect->GetComponent<ParticleSystem>()) particles->Play();
}

}  // namespace

ENGINE_DESCRIBE(MetalGemBlockerRenderer) {
  ENGINE_FIELDS(renderersArray, swapsRenderers, useDestroyEffectOnLoseLayer, particleIdle,
                particleBreak, multiParticleBreak, layers);
}

std::vector<Ref<SpriteRenderer>> MetalGemBlockerRenderer::LayerSprites() const {
  std::vector<Ref<SpriteRenderer>> sprites;
  for (const auto& object : renderersArray) {
    // Empty slots and objects without a sprite are skipped, so an index in the result need not be
    // a layer number.
    if (const auto sprite = object ? object->GetComponent<SpriteRenderer>() : nullptr)
      sprites.push_back(sprite);
  }
  return sprites;
}

void MetalGemBlockerRenderer::Awake() {
  // The layers wait unseen for the board to let its tiles appear.
  if (!hasAppearEffect) return;
  for (const auto& sprite : LayerSprites()) sprite->color.a = 0;
}

void MetalGemBlockerRenderer::Init(const ValueList& parameters) {
  layers = parameters.at(0).As<int>();
  if (parameters.size() > 1) ownerTile = parameters.at(1).As<Ref<AbstractTile>>();
  SetGraphicToShow();
}

void MetalGemBlockerRenderer::ExecuteAppearEffect() {
  Base::ExecuteAppearEffect();
  if (particleIdle) Play(particleIdle);
  for (const auto& sprite : LayerSprites()) tween::Fade(sprite, 1, appearTime);
}

void MetalGemBlockerRenderer::SetGraphicToShow() {
  for (int i = 0; i < std::ssize(renderersArray); ++i) {
    if (renderersArray[i])
      renderersArray[i]->SetActive(swapsRenderers ? i == layers - 1 : i < layers);
  }
}

void MetalGemBlockerRenderer::HitBlocker() {
  // The count falls before DestroyEffect, which picks its effect by the layers left: going from 3
  // to 2 uses entry 2, and the last hit uses entry 0.
  --layers;
  SetGraphicToShow();
  DestroyEffect();
  if (useDestroyEffectOnLoseLayer) DestroyEffect();
}

void MetalGemBlockerRenderer::RegenBlocker() { SilentChangeOfLayers(layers + 1); }

void MetalGemBlockerRenderer::SilentChangeOfLayers(int count) {
  layers = count;
  SetGraphicToShow();
}

void MetalGemBlockerRenderer::DestroyEffect() {
  const auto holder = Match3Manager::Instance() ? Match3Manager::Instance()->fxPool : nullptr;
  if (particleBreak) {
    // Moved out to the pool, the effect no longer depends on this cover staying active. It is not
    // copied, so the next hit uses the same object again.
    particleBreak->transform->SetParent(holder);
    particleBreak->transform->SetPosition(transform->Position());
    return Play(particleBreak);
  }
  if (layers < 0 || layers >= std::ssize(multiParticleBreak) || !multiParticleBreak[layers]) return;
  const auto copy = Instantiate(multiParticleBreak[layers], holder);
  copy->transform->SetPosition(transform->Position());
  copy->transform->SetLocalScale(transform->LocalScale());
  Play(copy);
  // Each hit makes a new copy, so each must be removed again or they would pile up in the pool.
  Destroy(copy, kBreakCopySeconds);
}

}  // namespace quillmoor
