#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class ScrimCanvas;

/// Darkens the screen but for what it is asked to show: controls lifted out of their canvases,
/// objects drawn by another camera, and board cells. Everything lifted goes back where it was.
class ScrimSystem : public Component {
  ENGINE_TYPE(ScrimSystem, Component)

 public:
  struct UIScrimmedObjectOriginInfo {
    Ref<Transform> originalParent;
    Vec3 originalPosition{};
    Ref<SceneObject> placeHolder;  ///< Keeps the control's slot in its parent's layout.
    int originalSiblingIndex = 0;
    Ref<Canvas> originalCanvas;
    Vec3 originalScale{1};
    Action<Ref<Transform>> onResetCallback;
  };
  struct NonUIScrimmedObjectOriginInfo {
    int originalLayer = 0;
    Vec3 originalPosition{};
    Vec3 originalScale{1};
    Action<Ref<Transform>> onResetCallback;
  };

  bool hasActiveScrim() const { return _scrimCanvasInstance && _scrimCameraInstance; }
  Ref<Camera> scrimCamera() const { return _scrimCameraInstance; }
  Ref<ScrimCanvas> scrimCanvas() const { return _scrimCanvasInstance; }

  /// Makes the camera and the canvas, unless they are there.
  void CreateScrim();
  void RemoveScrim();
  void RemoveAllObjectsFromScrim();
  void ShowScrim();
  void HideScrim();
  /// The dark layer catches touches, or lets them through while it is clear.
  void ShowScrimBackground();
  void HideScrimBackground();
  /// A control needs the scrim made first.
  void AddObjectToScrim(Ref<Transform> object, Action<Ref<Transform>> onReset = {});
  void ReturnObjectFromScrim(Ref<Transform> object);
  void ScrimBoardCells(const std::vector<BoardCoord>& cells);
  void ClearScrimmedBoardCells();
  /// Moves the object, not its children, to the scrim's camera, and records nothing.
  void AdjustForDifferentCamera(Ref<Transform> object);

 private:
  void AddUIObjectToScrim(Ref<RectTransform> rect, bool createPlaceholder,
                          Action<Ref<Transform>> onReset);
  void AddNonUIObjectToScrim(Ref<Transform> object, Action<Ref<Transform>> onReset);
  void ReturnUIObjectFromScrim(Ref<RectTransform> rect);
  void ReturnNonUIObjectFromScrim(Ref<Transform> object);
  /// Scales and places the object as the scrim's camera sees it in place of its own.
  void FitToScrimCamera(Ref<Transform> object, int layer);
  static Ref<SceneObject> MakePlaceholder(Ref<RectTransform> rect);

  Ref<ScrimCanvas> _scrimCanvasPrefab;
  Ref<Camera> _scrimCameraPrefab;
  OrderedMap<Ref<Transform>, NonUIScrimmedObjectOriginInfo> _nonUIScrimmedTransformToLayer;
  OrderedMap<Ref<RectTransform>, UIScrimmedObjectOriginInfo> _uiScrimmedTransformToOriginalInfo;
  Ref<ScrimCanvas> _scrimCanvasInstance;
  Ref<Camera> _scrimCameraInstance;
};

}  // namespace quillmoor
