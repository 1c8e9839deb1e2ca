#pragma once

#include "engine/tween/Tween.h"
#include "game/presentation/trails/AbstractTrail.h"

namespace quillmoor {

/// A line that waves between two fixed ends.
class RainbowTendril : public Component {
  ENGINE_TYPE(RainbowTendril, Component)

 public:
  Ref<LineRenderer> lineRenderer;

  void SetStartEndPoints(Vec3 start, Vec3 end, int numPoints);
  /// The line starts at the tendril's own position from then on.
  tween::Tween MoveEnd(Vec3 end, float duration);
  tween::Tween MoveStart(Vec3 start, float duration);
  Vec3 GetStartPos() const { return _start; }
  Vec3 GetEndPos() const { return _end; }

 protected:
  void Update() override;

 private:
  float _speed = 20;
  float _height = 0.3f;
  Vec3 _start{};
  Vec3 _end{10, 5, 0};
  int _numPoints = 10;
};

/// Moves an object straight at a destination, which it follows, in a fixed time.
class RectLineTrailFixedTime : public AbstractTrail {
  ENGINE_TYPE(RectLineTrailFixedTime, AbstractTrail)

 public:
  Routine MoveTrail(Ref<Transform> origin, Ref<Transform> destination, float t,
                    ValueList parameters) override;
};

}  // namespace quillmoor
