/*
 * Shows a glow by fading the alpha of a separate sprite renderer. ActivateGlow switches its object
 * on, applies the config of the requested type and fades to 1; DeactivateGlow fades to 0 and the
 * object goes off at the end. The tile's graphic controller only forwards these calls, and only
 * where glowing is allowed.
 */
#include "game/match3/render/tiles/effects/ZRGlowEffectsController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRGlowEffectConfig) {
  ENGINE_FIELDS(type, material, localScale, sortingLayerName, sortingOrder);
}
ENGINE_DESCRIBE(ZRGlowEffectsController) { ENGINE_FIELDS(configs, activationTime, glowRenderer); }
ENGINE_DESCRIBE(ZRTileGraphicController) { ENGINE_FIELDS(allowGlow); }

void ZRGlowEffectsController::Awake() {
  glowRenderer->color.a = 0;
  glowRenderer->sceneObject->SetActive(false);
}

void ZRGlowEffectsController::ActivateGlow(ZRGlowEffectType glowType,
                                           ZRGlowEffectDirection direction) {
  glowRenderer->sceneObject->SetActive(true);
  // The first config of the type wins; without one the glow still fades in with its previous look.
  const auto config = std::ranges::find(configs, glowType, &ZRGlowEffectConfig::type);
  if (config != configs.end()) {
    glowRenderer->sharedMaterial = config->material;
    glowRenderer->transform->SetLocalScale(config->localScale);
    glowRenderer->sortingLayer = config->sortingLayerName;
    glowRenderer->sortingOrder = config->sortingOrder;
    if (glowType == ZRGlowEffectType::DIRECTIONAL_GLOW) {
      // The directions run counter-clockwise from the right, and the angle clockwise.
      const int eighths = (8 - static_cast<int>(direction)) % 8;
      // UP is 2, so eighths is 6 and the angle 3/2 pi; the remainder turns the 8 of RIGHT into 0.
      glowRenderer->OwnMaterial()->SetFloat("_Angle", eighths * kPi / 4);
    }
  }
  StartFade(1);
}

void ZRGlowEffectsController::DeactivateGlow() { StartFade(0); }

void ZRGlowEffectsController::StartFade(float target) {
  // Two fades at once would both write the alpha, so the running one ends first.
  StopAllRoutines();
  // A tile that is put away as its level closes has no frames left to fade in.
  if (!sceneObject->ActiveInHierarchy()) {
    glowRenderer->color.a = target;
    if (target == 0) glowRenderer->sceneObject->SetActive(false);
    return;
  }
  StartRoutine(FadeTo(target));
}

Routine ZRGlowEffectsController::FadeTo(float target) {
  // Starting from the current alpha lets a fade that is reversed halfway go on without a jump.
  const float start = glowRenderer->color.a;
  // With activationTime 0.35, a fade from 0 to 1 reaches 0.2 after 0.07 seconds. A time of 0 skips
  // the loop, so nothing is divided by it.
  for (float time = 0; time < activationTime; time += Time::DeltaTime()) {
    glowRenderer->color.a = Lerp(start, target, time / activationTime);
    co_await NextFrame();
  }
  // The loop stops short of the target, so the exact value is set here.
  glowRenderer->color.a = target;
  if (target == 0) glowRenderer->sceneObject->SetActive(false);
}

Ref<ZRGlowEffectsController> ZRTileGraphicController::FindGlow() const {
  if (!allowGlow || !tileRendererObject) return nullptr;
  return tileRendererObject->GetComponent<ZRGlowEffectsController>();
}

void ZRTileGraphicController::ActivateGlow(ZRGlowEffectType glowType,
                                           ZRGlowEffectDirection direction) {
  if (const auto glow = FindGlow()) glow->ActivateGlow(glowType, direction);
}

void ZRTileGraphicController::DeactivateGlow() {
  if (const auto glow = FindGlow()) glow->DeactivateGlow();
}

}  // namespace quillmoor
