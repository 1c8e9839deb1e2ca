#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A copy of a collected obstacle that flies to its goal along a curve of its own. The sender
/// places it, calls `AimAt`, and activates `curveObject`.
class FakeProjectile : public Component {
  ENGINE_TYPE(FakeProjectile, Component)

 public:
  Ref<SceneObject> curveObject;  ///< Starts inactive; its curve is one unit long, along y.

  /// Silent unless a level is running.
  static void PlayAudioEvent(const std::string& audioKey);
  /// Counts down the goal whose icon has that name, if there is one.
  static void LowerGoal(std::string_view iconName, int amount);

  Ref<SpriteRenderer> spriteRenderer() const { return _spriteRenderer; }
  Ref<BezierCurveAnimator> CurveAnimator() const;
  void AimAt(Vec3 destination);
  /// Sets what is called on arrival, with the copy's object.
  void GetOnFinishAction(Action<Ref<SceneObject>> onFinish) { _onFinish = std::move(onFinish); }

 protected:
  void Start() override;
  virtual void HandleOnBezierAnimationFinished();
  /// An index out of range changes nothing.
  void ChooseSprite(const std::vector<Shared<Sprite>>& choices, int index);

  Ref<SpriteRenderer> _spriteRenderer;

 private:
  void HandleOnPieceLaunched();

  bool _doNotDestroyOnCompletion = false;
  std::string _fakePieceLaunchedAudio;
  Action<Ref<SceneObject>> _onFinish;
};

}  // namespace quillmoor
