#pragma once

#include "game/Game.h"
#include "game/ui/windows/widgets/ScreenUtilities.h"

namespace quillmoor {

/// Fits its object to a camera's view, and again when the screen turns.
class ScaleToCamera : public Component {
  ENGINE_TYPE(ScaleToCamera, Component)

 public:
  void DoScale();
  /// Does nothing before the first `DoScale`.
  void ChangeOrientation(ScreenOrientation newOrientation);

  Ref<Camera> myCamera;
  float distanceFromCamera = 0;
  bool scaleOnStart = false;
  bool scaleOnOrientation = true;
  bool moveToCenter = false;
  float positionX = 0.5f;  ///< Fractions of the view.
  float positionY = 0.5f;
  bool scaleObject = false;
  bool scaleByHeight = false;
  float percentScaleAdded = 0;
  float normalPadding = 0;
  bool differentPaddingOrientation = false;
  float portraitPadding = 0;
  float landScapePadding = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine checkScale(ScreenOrientation newOrientation);
  /// Moves the object, if asked to, and returns the scale that fits the view.
  float PlaceInView(ScreenOrientation orientation);

  float originalScale = 0;  ///< The scale that it last worked out.
};

}  // namespace quillmoor
