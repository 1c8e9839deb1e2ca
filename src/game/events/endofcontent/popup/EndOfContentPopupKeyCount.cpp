/*
 * Shows the key count of the popup and plays the arrival of a key. An increment starts an
 * animation, and the steps that follow it reach listeners through events raised by the small relay
 * methods in the header. When there is no animator the same events are raised directly, so the
 * flow that waits for them still goes on.
 */
#include "game/events/endofcontent/popup/EndOfContentPopupKeyCount.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "game/audio/AudioManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(EndOfContentPopupKeyCount) {
  ENGINE_FIELDS(_keyCountDescriptionTextComponent, _animator, _particleSystem, _keyIncrementSFX);
  ENGINE_METHODS(IncrementKeyByOneUI, IncrementKeyByOneWithoutPrizeAnimationComplete,
                 IncrementKeyByOneUIMarkerFired, PlayIncrementFX);
}

void EndOfContentPopupKeyCount::SetKeyCountText(const std::string& text) {
  if (_keyCountDescriptionTextComponent) _keyCountDescriptionTextComponent->SetText(text);
}

void EndOfContentPopupKeyCount::IncrementKeyByOneWithoutPrize() {
  if (_animator)
    _animator->Play(std::string("IncrementKeyByOneWithoutPrize"));
  else {
    // Without an animator nothing would report the end of a clip, so both events are raised here,
    // the count first and the completion after it, before this method returns.
    IncrementKeyByOneUI();
    IncrementKeyByOneWithoutPrizeAnimationComplete();
  }
}

void EndOfContentPopupKeyCount::IncrementKeyByOneWithPrize() {
  if (_animator)
    _animator->Play(std::string("IncrementKeyByOneWithoutPrize"));
  else {
    // The marker event follows the count event at once, so listeners run inside this call and must
    // not rely on any delay between the two.
    IncrementKeyByOneUI();
    IncrementKeyByOneUIMarkerFired();
  }
}

void EndOfContentPopupKeyCount::PlayIncrementFX() {
  // Sound and particles are independent: a missing sound key or particle system drops just that
  // effect.
  if (!_keyIncrementSFX.empty()) AudioManager::Play(_keyIncrementSFX);
  if (_particleSystem) _particleSystem->Play();
}

}  // namespace quillmoor
