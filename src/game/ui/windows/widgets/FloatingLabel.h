#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace quillmoor {

/// A short text over a point of the world. It is free for reuse while its object is inactive.
class FloatingLabel : public Component {
  ENGINE_TYPE(FloatingLabel, Component)

 public:
  Curve offsetCurve = Curve::Linear();
  Curve alphaCurve = Curve::Constant(1);
  Curve scaleCurve = Curve::Linear();
  Vec3 targetOffset = kUp;
  float maxOnScreenDisplacement = 0.2f;

  virtual void EnableLabel(const std::string& text, Color color, Ref<Transform> target,
                           float animTime, Shared<Sprite> sprite);
  virtual void EnableLabel(const std::string& text, Ref<Transform> target, float animTime,
                           Shared<Sprite> sprite);
  virtual void EnableLabel(const std::string& text, Vec3 uiPosition, float animTime,
                           Shared<Sprite> sprite);
  virtual void SetCameras(Ref<Camera> worldCamera, Ref<Camera> canvasCamera);

 protected:
  void Awake() override;
  /// Where on the canvas a point of the world appears.
  Vec3 CanvasPointOver(Vec3 worldPoint) const;

  Ref<Text> myLabel;
  Ref<RectTransform> myRectTransform;
  Ref<Camera> camera3D, hudCamera;
  Vec3 startPosition{};
  bool followTarget = false;
};

/// Keeps a pool of labels for each of its templates.
class FloatingLabelManager : public Component {
  ENGINE_TYPE(FloatingLabelManager, Component)

 public:
  std::vector<Ref<SceneObject>> floatingLabel;
  Ref<Camera> camera3D;

  virtual Ref<FloatingLabel> ShowLabel(const std::string& text, Color color, Ref<Transform> target,
                                       float animTime, Shared<Sprite> image, int indexCache);
  virtual Ref<FloatingLabel> ShowLabel(const std::string& text, Ref<Transform> target,
                                       float animTime, Shared<Sprite> image, int indexCache);
  virtual Ref<FloatingLabel> ShowLabel(const std::string& text, Vec3 uiPosition, float animTime,
                                       Shared<Sprite> image, int indexCache);

 protected:
  void Awake() override;
  virtual Ref<FloatingLabel> GetLabelFromPool(int cacheIndex);

  std::vector<std::vector<Ref<FloatingLabel>>> labelsLists;
};

}  // namespace quillmoor
