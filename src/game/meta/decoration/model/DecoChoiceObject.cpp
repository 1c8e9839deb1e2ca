/*
 * Plays effects at a choice's object, spawning them at _scaleTransform or, when that is unset, at
 * the object's own transform.
 */
#include "game/meta/decoration/model/DecoChoiceObject.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoChoiceObject) {
  ENGINE_FIELDS(_scaleTransform, _animator, _selectAnimTrigger, _selectVfx, _newPremiumDecoFX);
  ENGINE_METHODS(OnSelect, NewPremiumDecoFX);
}
ENGINE_DESCRIBE(DecoUpdateData) {}
ENGINE_DESCRIBE(DecoUpdateCharacterData) { ENGINE_FIELDS(animator, chatterBubbleAttachPoint); }

void DecoChoiceObject::OnSelect() {
  if (_animator && !_selectAnimTrigger.empty()) _animator->SetTrigger(_selectAnimTrigger);
  // The trigger has been handled by now, so a missing effect doesn't cost the animation.
  if (!_selectVfx) return;
  const Ref<Transform> at = _scaleTransform ? _scaleTransform : transform;
  Instantiate(_selectVfx, at->Position(), at->Rotation());
}

void DecoChoiceObject::NewPremiumDecoFX() {
  if (!_newPremiumDecoFX) return;
  const Ref<Transform> at = _scaleTransform ? _scaleTransform : transform;
  // Hands over the transform as well, whereas the effect in OnSelect gets a position and a
  // rotation alone.
  Instantiate(_newPremiumDecoFX, at->Position(), at->Rotation(), at);
}

}  // namespace quillmoor
