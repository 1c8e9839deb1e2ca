#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The keys held over the keys the last chest needs, and the arrival of a new key.
class EndOfContentPopupKeyCount : public Component {
  ENGINE_TYPE(EndOfContentPopupKeyCount, Component)

 public:
  Event<> OnIncrementKeyByOneUI, OnIncrementKeyByOneWithoutPrizeAnimationComplete,
      OnIncrementKeyByOneUIMarkerFired;

  void SetKeyCountText(const std::string& text);
  void IncrementKeyByOneWithoutPrize();
  void IncrementKeyByOneWithPrize();
  void IncrementKeyByOneUI() { OnIncrementKeyByOneUI(); }
  void IncrementKeyByOneWithoutPrizeAnimationComplete() {
    OnIncrementKeyByOneWithoutPrizeAnimationComplete();
  }
  void IncrementKeyByOneUIMarkerFired() { OnIncrementKeyByOneUIMarkerFired(); }
  void PlayIncrementFX();

 protected:
  Ref<Text> _keyCountDescriptionTextComponent;
  Ref<Animator> _animator;
  Ref<ParticleSystem> _particleSystem;
  std::string _keyIncrementSFX;
};

}  // namespace quillmoor
