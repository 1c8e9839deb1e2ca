#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Stacks the troll balls that reach a structure, bottom, middle and top, each with its arrival
/// and idle animation, and plays the structure's send-off.
class TrollBallStructureRenderer : public Component {
  ENGINE_TYPE(TrollBallStructureRenderer, Component)

 public:
  /// 0 is the structure itself, 1 to 3 the ball slots from the bottom up.
  const std::vector<Ref<SpriteRenderer>>& trollBallStructureIdleSpriteRenderers() const {
    return _trollBallStructureIdleSpriteRenderers;
  }
  /// The sprite of each slot's arrival animation, from slot 1.
  const std::vector<Ref<SpriteRenderer>>& animatorSpriteRenderers() const {
    return _animatorSpriteRenderers;
  }
  bool isFinalAnimationPlaying() const { return _isFinalAnimationPlaying; }

  void SetUpTrollBallStructureRenderer(int trollBallCount);
  /// With the new count of balls, 1 to 3.
  void TrollBallReachesTrollBallStructure(int slot);
  void TurnOffAllTrolls();
  void TrollStructureFinalSparkleBurst(int slot);
  void DestroyTrollBallStructure();

 private:
  void SwitchTrollBallRenderersOnStructure(int slot, Shared<Sprite> sprite, bool enableSprite);
  void ShowIdle(int slot);
  Routine AfterArrival(int slot, bool showIdle);
  Routine AfterFinalAnimation();

  std::vector<Ref<SpriteRenderer>> _trollBallStructureIdleSpriteRenderers;
  std::vector<std::string> _trollBallStructureIdleAnimationCommands;
  Ref<Animator> _trollBallStructureIdleAnimator;
  std::vector<Ref<Animator>> _trollBallStructureAnimators;  ///< 0 the send-off, then the slots.
  std::vector<Ref<SpriteRenderer>> _animatorSpriteRenderers;
  Ref<SceneObject> _trollBallStructureHitParticleSystem;  ///< Templates of particles.
  Ref<SceneObject> _trollBallStructureFinalSparkleBurst;
  Ref<SceneObject> _trollBallStructureDestroyParticleSystem;
  Shared<Sprite> _trollTop, _trollMiddle, _trollBottom;
  float _individualTrollBallFadeSpeed = 1;

  bool _isFinalAnimationPlaying = false;
};

}  // namespace quillmoor
