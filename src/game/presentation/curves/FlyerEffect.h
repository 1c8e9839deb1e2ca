#pragma once

#include "game/presentation/curves/BezierTrailParticle.h"

namespace quillmoor {

struct FlyerParams {
  Shared<Sprite> sprite;
  Vec3 destination{};
};

/// A trailed sprite that may first jump out in a random direction, then flies to its destination.
class FlyerEffect : public BezierTrailParticle {
  ENGINE_TYPE(FlyerEffect, BezierTrailParticle)

 public:
  Event<Ref<FlyerEffect>> OnFlyerBurstcomplete;
  Event<Ref<FlyerEffect>> OnFlyerFlightComplete;

  void StartFlyerEffect(Vec3 origin, const FlyerParams& flyerParams, bool burst = false);

  // Each call draws anew.
  Vec2 GetBurstDirection() const;
  float GetBurstDistance() const { return _burstDistance * Deviation(); }
  float GetBurstDuration() const { return _burstDuration * Deviation(); }

 private:
  float Deviation() const;
  void Burst();
  void Fly();

  float _burstDuration = 1;
  float _burstDistance = 1;
  float _deviationAmount = 0;
  bool _burst = false;  ///< Whether the current flight began with a burst.
  Vec3 _flyDestination{};
};

}  // namespace quillmoor
