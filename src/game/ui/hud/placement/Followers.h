#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Keeps its distance from another object, and optionally its own rotation.
class FollowTargetTransform : public Component {
  ENGINE_TYPE(FollowTargetTransform, Component)

 public:
  Ref<Transform> toFollowTransform;
  Vec3 offset{};  ///< Added to the distance that was measured.
  bool isInmuneToRotations = false;

  void ManualInitComponent(Ref<Transform> target);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::optional<Vec3> _distance;
  Quat _rotation = kNoRotation;
};

/// Faces away from where it started.
class LookAtTraslationDirection : public Component {
  ENGINE_TYPE(LookAtTraslationDirection, Component)

 protected:
  void Start() override { previousPosition = transform->Position(); }
  void Update() override;

 private:
  Vec3 previousPosition{};
  Vec3 worldUp = kUp;
};

/// Turns with the edge of a radial fill.
class RotateFollowingFill : public Component {
  ENGINE_TYPE(RotateFollowingFill, Component)

 protected:
  void Update() override;

 private:
  Ref<Image> fillImage;
};

/// Stands as far from a corner of the board's camera as it was placed from a reference object.
class AnchorToAScreenCorner : public Component {
  ENGINE_TYPE(AnchorToAScreenCorner, Component)

 public:
  enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft };

 protected:
  void Start() override;

 private:
  Ref<Transform> cornerReference;
  Corner cornerToAnchorTo = Corner::TopLeft;
};

/// Moves under the scene object of a given name when it starts.
class SendHelperTransformToSpecificParent : public Component {
  ENGINE_TYPE(SendHelperTransformToSpecificParent, Component)

 protected:
  void Start() override;

 private:
  std::string futureFatherName;
};

}  // namespace quillmoor
