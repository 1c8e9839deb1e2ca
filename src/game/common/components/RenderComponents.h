#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Poses an animator's object on the first frame of a clip, without playing it.
class AnimationFirstFrameSetup : public Component {
  ENGINE_TYPE(AnimationFirstFrameSetup, Component)

 public:
  /// Without a clip, steps the animator by one frame instead.
  void ForceToFirstFrame();

 protected:
  void Awake() override { ForceToFirstFrame(); }

 private:
  Shared<AnimationClip> _baseAnimationClip;
  Ref<Animator> _baseAnimator;
};

/// Sets the light intensity of materials, for every renderer that shares them.
class IlluminationController : public Component {
  ENGINE_TYPE(IlluminationController, Component)

 public:
  float illuminationValue() const { return _illuminationValue; }
  /// Does nothing for the value that it has.
  void SetIlluminationValue(float value);

 private:
  std::string _illuminationShaderPropertyName = "_LightIntensity";
  std::vector<Shared<Material>> _targetMaterials;
  float _illuminationValue = 1;
};

/// Keeps its object turned towards a camera.
class BillBoard : public Component {
  ENGINE_TYPE(BillBoard, Component)

 public:
  Ref<Transform> cameraTransform;
  Vec3 worldUp = kUp;

 protected:
  void LateUpdate() override;
};

/// Shows or hides one object when a clip or a control asks.
class GizmetRendererManager : public Component {
  ENGINE_TYPE(GizmetRendererManager, Component)

 public:
  void EnableRenderer();
  void DisableRenderer();

  Ref<SceneObject> target;
};

}  // namespace quillmoor
