/*
 * Shows one picture of a burst and moves it outwards from its start. Init must come first, since
 * the outward move reads the stored setup and the fade needs the image.
 */
#include "game/economy/flights/RewardParticle.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(RewardParticle) {
  type.Requires<RectTransform>();
  ENGINE_FIELDS(_image);
}

void RewardParticle::Init(const Setup& setup) {
  _setup = setup;
  if (!_image) _image = GetOrAddComponent<Image>();
  RectOf(this)->SetAnchoredPosition(setup.initialPosition);
  // A fixed size leaves the template's scale as it is, and GetUniformScale then returns that.
  if (setup.size) {
    RectOf(this)->SetSize(*setup.size);
  } else {
    transform->SetLocalScale({setup.scale, setup.scale, 1});
  }
  if (setup.sprite) _image->sprite = setup.sprite;
  // Comes after the sprite is settled, because it decides from the sprite whether the image is
  // drawn.
  Display();
}

void RewardParticle::Display() { _image->SetEnabled(_image->sprite != nullptr); }

void RewardParticle::Explode() {
  _tweenFromInitialToExplosionPosition =
      tween::AnchoredMove(this, _setup.explosionEndPosition, _setup.seconds).SetEase(_setup.ease);
}

void RewardParticle::StartAlphaOut(float totalTime) {
  // The callback holds the image itself and does not go through this component.
  CallAfter(_image, RealSeconds(totalTime), [image = _image] { image->color = Color{0, 0, 0, 0}; });
}

Ref<RectTransform> RewardParticle::GetRectTransform() const { return RectOf(this); }

}  // namespace quillmoor
