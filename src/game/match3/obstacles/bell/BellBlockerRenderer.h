#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

/// Swings a bell away from each hit, and sends a note from it to the goal.
class BellBlockerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(BellBlockerRenderer, AbstractBlockerRenderer)

 public:
  static inline Event<> OnBellFinishedRinging;
  Event<> NoteHitObjective;

  void SilentChangeOfLayers(int layers) override { _layers = layers; }
  void HitBell();

 private:
  enum class BellAnimationDirection { HitFromLeft, HitFromRight };

  void ChooseCorrectBellAnimation();
  Routine RingAnimationStart(std::string state);
  Routine SendNoteToObjective();

  std::string _hitAudio;
  float _winCollectDelay = 0;  ///< Seconds from the hit to the note's launch.
  float _ringSpeedDelay = 0;   ///< Seconds from the hit to the swing.
  float _ringEffectTimeDelay = 0.25f;
  Ref<SceneObject> _hitBellEffect;
  Ref<Animator> _hitBellAnimator;
  Ref<SceneObject> _fakeBellPrefab;
  Ref<SceneObject> _noteHitHudEffect;
  BellAnimationDirection _bellAnimationDirection = BellAnimationDirection::HitFromLeft;
};

}  // namespace quillmoor
