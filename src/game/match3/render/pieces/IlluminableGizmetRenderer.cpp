/*
 * Switches a cell between a stone layer and two sand layers, each an object of its own that may be
 * unset. Awake hides the three, then SetLayer turns on the one wanted, and LaunchParticle leaves a
 * short-lived puff behind.
 */
#include "game/match3/render/pieces/IlluminableGizmetRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/flow/Match3Manager.h"

namespace quillmoor {
namespace {

constexpr float kParticleSeconds = 1;

void Show(Ref<SceneObject> layer, bool show) {
  if (layer) layer->SetActive(show);
}

}  // namespace

ENGINE_DESCRIBE(IlluminableGizmetRenderer) {
  ENGINE_FIELDS(stoneLayer, sandGizmetLayer, sandLayer, sandEffect, particle, isSandEffect);
}

void IlluminableGizmetRenderer::DisableAllLayers(bool isFirst) {
  Show(stoneLayer, false);
  Show(sandGizmetLayer, false);
  Show(sandLayer, false);
  // On the first call the sand effect keeps the state it was set up with.
  if (!isFirst) Show(sandEffect, false);
}

void IlluminableGizmetRenderer::SetLayer(int index, bool hasGizmet, bool isFirst) {
  Ref<SceneObject> shown;
  if (index == 1) {
    Show(stoneLayer, false);
    shown = hasGizmet ? sandGizmetLayer : sandLayer;
  } else if (index == 2) {
    // The sand layers are not switched off here; DisableAllLayers does that. Any index but 1 and 2
    // changes nothing.
    shown = stoneLayer;
  }
  if (!shown) return;
  shown->SetActive(true);
  if (!isFirst || !spriteRenderer) return;
  if (const auto layer = shown->GetComponent<SpriteRenderer>())
    spriteRenderer->sprite = layer->sprite;
}

void IlluminableGizmetRenderer::LaunchParticle() {
  if (!particle) return;
  const auto level = Match3Manager::Instance();
  const auto copy = Instantiate(particle, transform->Position(), kNoRotation);
  if (level && level->fxPool) copy->transform->SetParent(level->fxPool, true);
  Destroy(copy, kParticleSeconds);
}

}  // namespace quillmoor
