#pragma once

#include "engine/animation/Curve.h"
#include "game/match3/obstacles/sled/Sled.h"

namespace quillmoor {

/// The unit step of a sled's direction on the board's plane.
Vec3 SledDirectionVector(SledDirection direction);

/// The cracked rim of a sled's ice, kept on the near edge of the ice that is left and seen only
/// while the ice is partly gone.
class SledMaskFollower : public Component {
  ENGINE_TYPE(SledMaskFollower, Component)

 public:
  static constexpr float FOLLOWER_MAX_MOVEMENT_DISTANCE = 2.0f;  ///< The ice's full length.
  static constexpr float FOLLOWER_POSITION_OFFSET = 0.1f;

  void Init(const SledConfiguration& configuration, Ref<SceneNode> follow);
  void UpdateFollower();
  void UpdateAlpha(float scaleValue);
  float alpha() const;

 private:
  SledConfiguration _sledConfiguration;
  Ref<Transform> _followTransform;
  bool _isInitialized = false;
  Vec3 _startingPosition{};
  Ref<SpriteRenderer> _spriteRenderer;
  float _alphaFadeInScaleThreshold = 0.9f;
  float _alphaFadeOutScaleThreshold = 0.1f;
};

/// Shows a sled's ice melting towards its far end with each hit, and at the last hit sends the
/// sled across the board with a trigger volume stretching along its lane, which tells the sled
/// what it passes.
class SledRenderer : public Component {
  ENGINE_TYPE(SledRenderer, Component)

 public:
  static constexpr float MOVEMENT_DISTANCE = 24;
  static constexpr float COLLIDER_POSITION_OFFSET = 0.5f;

  Event<> SledMovementComplete;

  void Init(const SledConfiguration& configuration, Ref<Sled> sled);
  void SledHit(int hitDirection);
  void TurnOffSledRenderer();

  Ref<TilesTriggerListener> tilesTriggerListener() const { return _tilesTriggerListener; }
  int hitsLeft() const { return _sledCurrentHits; }
  /// The ice left, from 1 when whole.
  float iceScale() const;
  Ref<SledMaskFollower> maskFollower() const { return _sledMaskFollower; }

 private:
  Routine PlayHit();
  void UpdateMaskScale();
  void OrientTo(SledDirection direction);
  void Burst(Ref<SceneObject> prefab, Vec3 at) const;
  void CompleteMovement();

  Ref<SpriteMask> _iceMaskImage;
  Ref<SpriteRenderer> _sledImage;
  Ref<SpriteRenderer> _brokenEdgeImage;
  Ref<SledMaskFollower> _sledMaskFollower;
  Ref<TilesTriggerListener> _tilesTriggerListener;
  Ref<SceneObject> _sledPreHitEffect;
  float _sledHitDelay = 0.1f;
  Ref<SceneObject> _sledHitEffect;
  float _shakeTime = 0.25f;
  float _shakeAmount = 0.25f;
  int _shakeVibrato = 20;
  float _shakeDelay = 0;
  float _sledMovementTime = 0.8f;
  Curve _sledMovementEaseCurve;
  float _sledDestroyTime = 1.0f;
  Ref<Animator> _sledSquashAndStretchAnimator;
  Ref<SceneObject> _sledWooshEffectObject;
  float _sledWooshEnableDelay = 0.1f;

  SledConfiguration _sledConfiguration;
  Ref<Sled> _sled;
  int _sledCurrentHits = 0;
  std::vector<Ref<ParticleSystem>> _sledRendererParticleEffects;
};

}  // namespace quillmoor
