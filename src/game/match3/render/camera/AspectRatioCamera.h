#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/render/camera/AspectRatioRectangle.h"

namespace quillmoor {

/// The level screen's strips as they lie on a 16:9 screen.
struct DefaultAspectRatioCamera {
  static constexpr float DEFAULT_ASPECT_RESOLUTION = 1.7777778f;
  static constexpr float DEFAULT_CAMERA_ORTHO_SIZE = 5;
  static constexpr float DEFAULT_LEFT_PADDING = 0.008f;
  static constexpr float DEFAULT_UI = 0.1f;
  static constexpr float DEFAULT_CHARACTER = 0.24f;
  static constexpr float DEFAULT_BOARD = 0.6f;
  static constexpr float DEFAULT_INNER = 0.015f;
  static constexpr float DEFAULT_RIGHT_PADDING = 0.04f;

  DefaultAspectRatioCamera();

  AspectRatioRectangle displayFrame{DEFAULT_ASPECT_RESOLUTION, DEFAULT_CAMERA_ORTHO_SIZE};
};

/// The share of the screen's width that each strip of the level screen takes, from left to right.
struct LevelStrips {
  float leftPadding = DefaultAspectRatioCamera::DEFAULT_LEFT_PADDING;
  float ui = DefaultAspectRatioCamera::DEFAULT_UI;
  float character = DefaultAspectRatioCamera::DEFAULT_CHARACTER;
  float board = DefaultAspectRatioCamera::DEFAULT_BOARD;
  float inner = DefaultAspectRatioCamera::DEFAULT_INNER;
  float rightPadding = DefaultAspectRatioCamera::DEFAULT_RIGHT_PADDING;

  void AddTo(AspectRatioRectangle& frame) const;
};

/// An orthographic camera whose view is cut into the strips of the level screen, measured from the
/// HUD once that has loaded.
class AspectRatioCamera : public Component {
  ENGINE_TYPE(AspectRatioCamera, Component)

 public:
  static constexpr float DISTANCE_BETWEEN_PIECES = 1.008f;

  /// Lays the screen out afresh.
  virtual void Init();
  /// Lays the screen out again for another board, or for none.
  virtual void UpdateMatch3Board(Ref<GameBoard> board);

  void CalculateAndAssignCameraOrthographicSize();
  /// Sizes `target`, then fits the layout to this component's own camera.
  void UpdateCameraOrthographicSize(Ref<Camera> target, float size);
  void UpdateCameraPosition(Vec3 position);

  /// Null before the first layout.
  AspectRatioRectangle* GetAspectRatioRectangle() const { return _displayFrame.get(); }
  Vec3 GetRightPositionOffScreen() const { return _displayFrame->GetPointOnPlane(1, 0.5f); }
  bool IsiPadResolution() const;
  bool IsiPhoneXResolution() const;

 protected:
  void Awake() override;
  void LateUpdate() override;
  /// Starts a layout that covers the camera's view and has no strips yet; `fitSize` first sizes
  /// the camera for the level screen.
  void ResetFrame(bool fitSize = true);

  Ref<Camera> _camera;
  Shared<AspectRatioRectangle> _displayFrame;
  LevelStrips _strips;

 private:
  Routine InitAtEndOfFrame();

  float _layoutAspect = 0;
};

}  // namespace quillmoor
