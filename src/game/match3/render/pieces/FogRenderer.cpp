/*
 * Puts one randomly picked fog effect on a cell, tints it, and later fades it out. Init has to
 * create the effect before HideFogFX can fade it.
 */
#include "game/match3/render/pieces/FogRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"

namespace quillmoor {

ENGINE_DESCRIBE(FogFX) { ENGINE_FIELDS(animator, spriteRenderers, fadeOutTime); }
ENGINE_DESCRIBE(FogRenderer) { ENGINE_FIELDS(fogFXComponents, fogClearFX, color); }

Routine FogFX::FadeOutFog() {
  // A second call ends here, so the fade starts only once.
  if (std::exchange(_isFadingOut, true)) co_return;
  // The animation would go on writing the colours.
  Destroy(std::exchange(animator, nullptr));
  // Lets the animator's removal take effect before the tweens start on the colours.
  co_await EndOfFrame();
  for (const auto& sprite : spriteRenderers) tween::Fade(sprite, 0, fadeOutTime);
}

void FogRenderer::Init() {
  currentInstanceOfFogFX = Instantiate(Random::Cosmetic().Pick(fogFXComponents), transform);
  for (const auto& sprite :
       currentInstanceOfFogFX->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
    sprite->color = color;
  }
  currentInstanceOfFogFX->sceneObject->SetActive(true);
}

void FogRenderer::HideFogFX(bool vertical) {
  // The clearing effect is turned a quarter for a vertical clear and plays even when no fog
  // instance exists.
  if (fogClearFX) Instantiate(fogClearFX, transform)->transform->Rotate({0, 0, vertical ? 90 : 0});
  if (currentInstanceOfFogFX) StartRoutine(currentInstanceOfFogFX->FadeOutFog());
}

}  // namespace quillmoor
