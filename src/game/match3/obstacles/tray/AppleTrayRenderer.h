#pragma once

#include "game/match3/obstacles/coverers/BoardCoverer.h"

namespace quillmoor {

class AppleProjectileRenderer;

/// Draws a tray and its apples, and sends those that are collected to the goal in small batches.
class AppleTrayRenderer : public Component {
  ENGINE_TYPE(AppleTrayRenderer, Component)

 public:
  Action<> OnExitAnimationFinished;
  Action<> OnAppleHitObjective;

  void Init(int numberOfApples);
  void TrayWasHit(TrayHitDirection hitDirection);
  void AppleWasCollected() { ++_appleAnimationQueue; }
  void ExitAnimationSequence() { StartRoutine(DelayedExitAnimation()); }

  // Events of the clips.
  void AnimationFinishedPlaying() { _currentlyAnimating = false; }
  void ExitAnimationFinished();

 private:
  Routine CollectAppleAnimation();
  Routine DelayedExitAnimation();
  void AppleWasCollectedAnimation(int index);
  /// Of the next apple to leave, or of the tray if it holds more than it shows.
  Vec3 NextApplePosition() const;

  Ref<Transform> _appleTrayHitParticleSystem;
  Ref<SceneObject> _appleTrayExplosionPieces;
  std::vector<Ref<Transform>> _appleRenderList;
  Ref<Animator> _trayAnimator;
  Ref<AppleProjectileRenderer> _projectileRenderer;
  int _numberOfAppleProjectileAnimations = 3;
  float _numberOfSecondsBetweenCarrotProjectileBatches = 0.15f;
  std::string _appleTrayHitSound;

  bool _currentlyAnimating = false;
  int _applesOnTray = 0;
  int _appleAnimationQueue = 0;  ///< Collected, and not yet launched.
};

}  // namespace quillmoor
