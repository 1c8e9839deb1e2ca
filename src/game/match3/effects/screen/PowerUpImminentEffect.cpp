/*
 * Fades a glow by tweening the _Alpha value of its mesh's own material: Awake sets the start
 * value, Start fades towards the end value and FadeOut brings it down to zero.
 */
#include "game/match3/effects/screen/PowerUpImminentEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {

ENGINE_DESCRIBE(PowerUpImminentEffect) {
  ENGINE_FIELDS(_mesh, _orbs, _fadeDuration, _fadeStartValue, _fadeEndValue);
  ENGINE_METHODS(FadeOut);
}
ENGINE_DESCRIBE(ObstacleSpecialFreezeEffect) {}

void PowerUpImminentEffect::Awake() { _mesh->OwnMaterial()->SetFloat("_Alpha", _fadeStartValue); }

void PowerUpImminentEffect::FadeTo(float alpha) {
  // Ends the running fade first, or two tweens would write _Alpha at once when FadeOut comes
  // early.
  _fade.Kill();
  _fade = tween::MaterialFloat(_mesh->OwnMaterial(), "_Alpha", alpha, _fadeDuration).OwnedBy(this);
}

void PowerUpImminentEffect::FadeOut() {
  if (_orbs) _orbs->Stop();
  FadeTo(0);
}

void ObstacleSpecialFreezeEffect::Awake() {
  KelvaneUtils::GetCameraLayer(sceneObject->Layer(), /*enable=*/true);
}

}  // namespace quillmoor
