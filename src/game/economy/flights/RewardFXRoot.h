#pragma once

#include "engine/animation/Curve.h"
#include "engine/assets/Assets.h"
#include "game/Game.h"

namespace quillmoor {

class RewardParticle;

/// One burst of reward pictures: they spring apart, hang for a moment, and fly to a counter one by
/// one. It destroys its object when the last has arrived.
class RewardFXRoot : public Component {
  ENGINE_TYPE(RewardFXRoot, Component)

 public:
  /// At least one, and no more than the template allows.
  void SetNumParticles(int n) { _numParticles = std::max(std::min(n, _maxParticles), 1); }
  void SetParticleSprite(Shared<Sprite> sprite) { _particleSprite = std::move(sprite); }
  void SetDestinationTransform(Ref<Transform> destination) { _destinationTransform = destination; }
  void OverrideStartingScaleOfParticle(float width, float height) {
    _fixedSize = Vec2{width, height};
  }

  /// Without a destination it completes at once.
  void Run();
  void Reset();
  void CreateRewardParticles();
  void Explode();

  Vec2 GetInitialSpawnPosition(int i) const;
  Vec2 GetExplosionDestinationPosition(int i) const;
  float GetRandomScaleForPrizeParticle() const;
  float GetRandomSecondsFromInitialToDestination() const;

  Event<> OnRewardFXRootUpdate;  ///< For each arrival.
  Event<> OnRewardFXRootComplete;
  AssetReference _impactVfxRef;
  AssetReference _impactFinalVfxRef;

 private:
  bool HasDestination() const;
  Routine Depart();
  /// Less than 1 for a burst that would otherwise take too long to leave.
  float PauseModifier(float count) const;
  void Send(Ref<RewardParticle> particle);
  void OnParticleToHudAnimationCompleted(Ref<Transform> particle);
  void PlayImpact(const AssetReference& effect) const;
  void Finish();

  // Angles are degrees, anticlockwise from straight up; a pair is a range to draw from.
  int _numParticles = 1;
  int _maxParticles = 20;
  float _initialSpawnRadius = 0;
  float _destinationRadius = 0;
  float _rotationAmountPerIteration = 0;
  Vec2 _rangeInDegreeForInitialPositionRandomization{};
  Vec2 _rangeInDegreeForDestinationPositionRandomization{};
  Vec2 _rangeInVariableLengthForDestinationPositionRandomization{};  ///< Percent of the radius.
  Vec2 _rangeTimeInSecondsFromInitialToDestination{1};
  Vec2 _rangeInUnitForCoinScaleRandomization{1};
  bool _modifySizeWithRandomScale = false;
  Ease _easeForInitialPositionToExplosionPosition = Ease::Linear;

  float _timeToWaitUntilGoToHud = 1;
  float _timeForEachParticleInSecondsToGetToHUD = 0.2f;  ///< The pause between departures...
  Curve _timeToGrabTheNextParticleTowardDestination = Curve::Constant(1);  ///< ...and its factor.
  float _animationMaxDurationInSeconds = 30;
  float _endOfAnimationRewardParticleScale = 1;
  bool _keepBezierCurveShape = false;
  Ref<BezierCurveAnimator> _bezierCurveAnimator;
  Ref<RewardParticle> _rewardParticlePrefab;

  Ref<Transform> _destinationTransform;
  Shared<Sprite> _particleSprite;
  std::optional<Vec2> _fixedSize;
  std::vector<Ref<RewardParticle>> _particles;  ///< The last departs first.
  std::vector<Ref<BezierCurveAnimator>> _rewardParticleAnimators;
  int _currentNumberOfParticlesWaitingToComplete = 0;
};

}  // namespace quillmoor
