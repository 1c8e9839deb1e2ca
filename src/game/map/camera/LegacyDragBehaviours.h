#pragma once

#include "game/Game.h"

namespace quillmoor {

struct InputFingerEventArgs;

/// What the older drag behaviours share: they follow one finger, turn its vertical travel into a
/// step with resistance beyond the bounds, glide on after release and spring back inside them.
class LegacyDragBehaviour : public Component {
  ENGINE_TYPE(LegacyDragBehaviour, Component)

 public:
  Vec2 lastPosition{};
  bool touching = false;

 protected:
  void Subscribe(bool subscribe);
  void Update() override;
  /// With the fraction of the screen's height that the finger went up.
  virtual void Drag(float delta) = 0;
  virtual void Release(float dt) = 0;

  /// A step of `delta` times `sensibility`, slowed down past the bounds by `borders`.
  static float Step(float total, float delta, float sensibility, float borders, float min,
                    float max);
  /// The move of one frame after release: inertia inside the bounds, a spring beyond them.
  static float Glide(float total, float& inertia, float sensibility, float springBack,
                     float inertiaDamp, float min, float max, float dt);

 private:
  void OnFingerDown(const InputFingerEventArgs& args);
  void OnFingerMove(const InputFingerEventArgs& args);
  void OnFingerUp(const InputFingerEventArgs& args);
};

/// Moves a camera along an axis, or turns it about one, as a finger drags.
class MoveCameraBehaviour : public LegacyDragBehaviour {
  ENGINE_TYPE(MoveCameraBehaviour, LegacyDragBehaviour)

 public:
  enum class Axis { X, Y, Z };

  Ref<Transform> cameraTransform;
  bool isTranslation = true, isRotation = false;
  bool inverseTranslation = false, inverseRotation = false;
  Axis T_Axis = Axis::Z, R_Axis = Axis::Y;
  float T_sensibility = 25, T_sensibilityBorders = 1.25f, T_springBackSpeed = 1,
        T_inertiaDamp = 100;
  float T_MinDistance = -100, T_maxDistance = 100;
  float R_sensibility = 25, R_sensibilityBorders = 1.25f, R_springBackSpeed = 1,
        R_inertiaDamp = 100;
  float R_MinDistance = -100, R_maxDistance = 100;
  float T_CurrentDistance = 0, T_inertia = 0;
  float R_CurrentDistance = 0, R_inertia = 0;

 protected:
  void Awake() override;
  void OnEnable() override { Subscribe(true); }
  void OnDisable() override { Subscribe(false); }
  void Drag(float delta) override;
  void Release(float dt) override;

 private:
  void Apply(float translation, float rotation);
  static Vec3 Direction(Axis axis);
};

/// What the one-axis drags share: the distance dragged so far, within bounds, and the glide after
/// release; a kind says how a step moves its transform.
class LegacyAxisDragBehaviour : public LegacyDragBehaviour {
  ENGINE_TYPE(LegacyAxisDragBehaviour, LegacyDragBehaviour)

 public:
  float sensibility = 25, springBackSpeed = 1, inertiaDamp = 100;
  float minY = -100, maxY = 100;
  float totalY = 0, inertia = 0;

 protected:
  void Release(float dt) override;
  /// Moves by a step of a drag, which the glide after release goes on with.
  void DragBy(float step);
  virtual void Apply(float step) = 0;
};

/// Moves its camera along its own z as a finger drags.
class MoveCameraBehaviour_old : public LegacyAxisDragBehaviour {
  ENGINE_TYPE(MoveCameraBehaviour_old, LegacyAxisDragBehaviour)

 public:
  Ref<Transform> cameraTransform;
  float sensibilityBorders = 1.25f;

 protected:
  void Awake() override { Subscribe(true); }
  void OnDestroy() override { Subscribe(false); }
  void Drag(float delta) override;
  void Apply(float step) override;
};

/// Turns a map about its z as a finger drags.
class TurnMapBehaviour : public LegacyAxisDragBehaviour {
  ENGINE_TYPE(TurnMapBehaviour, LegacyAxisDragBehaviour)

 public:
  TurnMapBehaviour() { sensibility = 0.1f; }

  Ref<Transform> mapTransform;

 protected:
  void OnEnable() override { Subscribe(true); }
  void OnDisable() override { Subscribe(false); }
  void Drag(float delta) override;
  void Apply(float step) override;
};

}  // namespace quillmoor
