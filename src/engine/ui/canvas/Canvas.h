#pragma once

#include "engine/render/sorting/Drawable.h"
#include "engine/render/sorting/SortingLayer.h"
#include "engine/ui/canvas/UiComponent.h"

namespace engine {

class Graphic;

enum class RenderMode {
  Overlay,  ///< Over all cameras; world units are screen pixels.
  Camera,   ///< Fills its camera's view, sorted among its sprites. An overlay while it has none.
  World,    ///< A rectangle in the world, seen by the cameras of its layer.
};

/// Draws the graphics beneath it in hierarchy order. A nested canvas hides its part while it is
/// disabled, and with `overrideSorting` takes a place of its own in the drawing order.
class Canvas : public UiComponent, public Drawable {
  ENGINE_TYPE(Canvas, UiComponent)

 public:
  bool overrideSorting = false;
  SortingLayer sortingLayer;
  int sortingOrder = 0;
  float planeDistance = 10;
  bool receivesPointers = true;
  /// One of the device's own screens (an advert's film, a sign-in sheet), which the desktop's
  /// stand-ins draw over the game: it is not part of the game's picture, so
  /// `Graphics::CaptureScreen` leaves it out. Said of the root canvas.
  bool deviceScreen = false;

  /// These speak of the root canvas, also when asked of a nested one.
  RenderMode GetRenderMode() const;
  Ref<Camera> GetCamera() const;
  /// Screen pixels to a canvas unit.
  float ScaleFactor() const;
  void SetRenderMode(RenderMode mode);
  void SetCamera(Ref<Camera> camera);

  Ref<Canvas> RootCanvas() const;
  bool IsRootCanvas() const;
  /// The root canvas over an object, active or not.
  static Ref<Canvas> RootOf(const SceneNode& node);

  /// Fits every canvas to the screen and does all pending layout now, not at the frame's end.
  static void ForceUpdateAll();
  /// Every graphic under a screen point that takes pointers, topmost first.
  static std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint);

  bool Place(const View& view, SortKey& key) const override;
  void Draw(const View& view, DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void Contribute(CanvasNode& node) override;

 private:
  friend class CanvasScaler;

  void FitToScreen();
  void FaceCamera(const Camera& camera, float height);
  bool SortsItself() const;
  /// What `GetCamera` and `ScaleFactor` answer, asked of the root.
  Ref<Camera> CameraAsRoot(const Canvas& asker) const;
  float ScaleAsRoot(Vec2 pixelSize) const;
  static Vec2 PixelSizeOf(const Ref<Camera>& camera);

  RenderMode _renderMode = RenderMode::Overlay;
  Ref<Camera> _camera;
  bool _isRoot = true;
};

}  // namespace engine
