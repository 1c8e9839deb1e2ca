#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace quillmoor {

/// Where a bubble's world point is, and the view it must stay inside.
class ITrackerScreenPositionConfig {
 public:
  virtual ~ITrackerScreenPositionConfig() = default;
  virtual Ref<Camera> worldCamera() const = 0;
  virtual Ref<Canvas> sourceCanvas() const = 0;
  virtual Vec3 trackedTargetPosition() const = 0;
  /// Optional: the source canvas's own rectangle when none.
  virtual Ref<RectTransform> viewScope() const = 0;
};

/// Keeps an interface bubble over a point of the 3D world, inside the view, shrinking it the
/// further it had to be pushed back on screen.
class InWorldItemUITracker : public Component {
  ENGINE_TYPE(InWorldItemUITracker, Component)

 public:
  /// Set by the bubble's owner.
  std::shared_ptr<ITrackerScreenPositionConfig> trackerPositionConfiguration;

  /// Places and scales the bubble once; it also runs every frame.
  void UpdatePosition();

 protected:
  void Awake() override;
  void LateUpdate() override { UpdatePosition(); }

 private:
  static Vec2 AnchorInCanvas(const RectTransform& rect);
  static Vec2 BottomLeftInCanvas(const RectTransform& rect);

  Curve _scaleProgressionCurve;
  float _maxOffscreenSqrDistance = 10;  ///< Canvas units squared; at least 1.
  bool _useViewScope = true;
  Ref<RectTransform> _poiBubbleRectTransform;
};

}  // namespace quillmoor
