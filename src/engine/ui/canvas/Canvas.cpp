/*
 * Fits root canvases to their screen or camera, and decides where canvases stand in drawing and in
 * picking. Enabled canvases register in one set, which the frame's layout phase walks to refit the
 * roots before pending layout is done. Mode, camera and scale belong to the root, so questions put
 * to a nested canvas are passed up to it. `_isRoot` caches the answer to that search and is
 * renewed on enabling and on a change of parent.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasNode.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

/// By age, which settles ties as it does in drawing.
std::set<Ref<Canvas>> enabledCanvases;

// Sorts from bottom to top. Canvases without a camera get infinite depth and so end above the
// rest. The plane distance is negated, so that of two canvases otherwise equal the nearer one
// comes later.
auto PickingOrder(Ref<Canvas> canvas) {
  const Ref<Camera> camera = canvas->GetCamera();
  return std::tuple(camera ? camera->depth : kInfinity, camera.InstanceId(),
                    canvas->sortingLayer.Value(), canvas->sortingOrder,
                    camera ? -canvas->RootCanvas()->planeDistance : 0);
}

/// Sets only what differs, since any move costs everything beneath its cached placement.
void PlaceAt(Transform& object, Vec3 position, Quat rotation, float scale) {
  if (object.Position() != position) object.SetPosition(position);
  if (object.Rotation() != rotation) object.SetRotation(rotation);
  // The wanted scale is a world scale, so the parent's is divided out: 1 under a parent of scale 2
  // becomes 0.5. Under a parent of scale zero it is set as it is.
  const float outerScale = object.Parent() ? object.Parent()->LossyScale().y : 1;
  const Vec3 localScale(outerScale == 0 ? scale : scale / outerScale);
  if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
}

const FrameSystem kCanvases(Phase::Layout, "canvases", &Canvas::ForceUpdateAll);

}  // namespace

ENGINE_DESCRIBE(Canvas) {
  type.Field("renderMode", &Self::_renderMode).Field("camera", &Self::_camera);
  ENGINE_FIELDS(overrideSorting, sortingLayer, sortingOrder, planeDistance, receivesPointers,
                deviceScreen);
  type.Priority(-100);
}

RenderMode Canvas::GetRenderMode() const {
  const Canvas& root = *RootCanvas();
  // Looks at the root's fields directly: a camera canvas that has no camera behaves as an overlay
  // until it gets one.
  const bool lacksCamera = root._renderMode == RenderMode::Camera && !root._camera;
  return lacksCamera ? RenderMode::Overlay : root._renderMode;
}

// Passes itself along, because in a world canvas without a set camera the layer of the asking
// canvas picks the camera.
Ref<Camera> Canvas::GetCamera() const { return RootCanvas()->CameraAsRoot(*this); }

float Canvas::ScaleFactor() const {
  const Canvas& root = *RootCanvas();
  return root.ScaleAsRoot(root.PixelSizeOf(GetCamera()));
}

Ref<Camera> Canvas::CameraAsRoot(const Canvas& asker) const {
  if (_renderMode == RenderMode::Overlay) return nullptr;
  if (_camera) return _camera;
  return _renderMode == RenderMode::World ? Camera::ForLayer(asker.sceneObject->Layer()) : nullptr;
}

float Canvas::ScaleAsRoot(Vec2 pixelSize) const {
  const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  // Without an enabled scaler, one canvas unit is one pixel.
  return scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixelSize) : 1;
}

void Canvas::SetRenderMode(RenderMode mode) {
  _renderMode = mode;
  FitToScreen();
}

void Canvas::SetCamera(Ref<Camera> camera) {
  _camera = camera;
  FitToScreen();
}

Ref<Canvas> Canvas::RootCanvas() const { return RootOf(*this); }
bool Canvas::IsRootCanvas() const { return RootCanvas().Peek() == this; }

Ref<Canvas> Canvas::RootOf(const SceneNode& node) {
  const auto canvases = node.GetComponentsInParent<Canvas>(Inactive::Include);
  // The list runs outwards from the node, so its last canvas is the root. Inactive ones count too,
  // which keeps the root the same while parts of the hierarchy are switched off.
  return canvases.empty() ? nullptr : canvases.back();
}

void Canvas::ForceUpdateAll() {
  // Walks a copy, so canvases may join or leave the set during fitting. Roots come before the
  // layout, which works from their new size.
  const std::vector<Ref<Canvas>> canvases(enabledCanvases.begin(), enabledCanvases.end());
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas && canvas->_isRoot) canvas->FitToScreen();
  }
  Layout::RebuildPending();
}

std::vector<Ref<Graphic>> Canvas::GraphicsAt(Vec2 screenPoint) {
  std::vector<Ref<Canvas>> canvases;
  // A nested canvas without a place of its own is not listed separately.
  std::ranges::copy_if(enabledCanvases, std::back_inserter(canvases),
                       [](Ref<Canvas> canvas) { return canvas && canvas->SortsItself(); });
  // Being stable, the sort leaves ties in the order of the set.
  std::ranges::stable_sort(canvases, {}, PickingOrder);

  std::vector<Ref<Graphic>> hits;
  for (const Ref<Canvas> canvas : canvases) {
    const Ref<Camera> camera = canvas->GetCamera();
    // An overlay has no camera and passes. A world canvas that no camera sees is skipped, as is a
    // canvas whose camera is switched off.
    if (camera ? !camera->IsActiveAndEnabled() : canvas->GetRenderMode() == RenderMode::World)
      continue;
    HitCanvas(*canvas, RectTransform::ScreenPointToRay(camera, screenPoint), hits);
  }
  // Hits were gathered from bottom to top, and callers want the topmost first.
  std::ranges::reverse(hits);
  return hits;
}

bool Canvas::Place(const View& view, SortKey& key) const {
  if (!SortsItself()) return false;
  if (!view.withDeviceScreens && RootCanvas()->deviceScreen) return false;
  const bool isInWorld = GetRenderMode() == RenderMode::World;
  // A world canvas appears in each view that sees its layer, any other only in the view of its own
  // camera. For an overlay that is the view whose camera is null.
  if (isInWorld ? !view.SeesLayer(sceneObject->Layer()) : view.camera != GetCamera().Get()) {
    return false;
  }
  key = {.layer = sortingLayer.Value(), .order = sortingOrder};
  if (view.camera)
    key.depth = isInWorld ? view.DepthOf(transform->Position()) : RootCanvas()->planeDistance;
  return true;
}

void Canvas::Draw(const View&, DrawList& list) { DrawCanvas(*this, list); }

void Canvas::OnEnable() {
  enabledCanvases.insert(this);
  SetDrawn(true);
  // The hierarchy may have changed while the canvas was disabled, so the root is looked up again,
  // then the canvas is fitted.
  OnParentChanged();
}

void Canvas::OnDisable() {
  enabledCanvases.erase(this);
  SetDrawn(false);
}

void Canvas::OnParentChanged() {
  _isRoot = IsRootCanvas();
  FitToScreen();
}

void Canvas::Contribute(CanvasNode& node) { node.canvas = this; }

// Every frame, for each root canvas: the root is found once.
void Canvas::FitToScreen() {
  // World canvases keep the size and place they were given.
  if (!IsActiveAndEnabled() || !_isRoot || _renderMode == RenderMode::World) return;
  const Ref<RectTransform> rect = rectTransform();
  const Canvas& root = *RootCanvas();
  const Ref<Camera> camera = root.CameraAsRoot(*this);
  const Vec2 pixels = PixelSizeOf(camera);
  const float scale = root.ScaleAsRoot(pixels);
  rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect->SetPivot(Vec2(0.5f));
  // A screen of 1920 by 1080 pixels at scale 1.5 makes a canvas of 1280 by 720 units.
  rect->SetSizeDelta(pixels / scale);
  if (camera) return FaceCamera(*camera, pixels.y / scale);
  // The pivot is the centre, so placing it at half the screen puts the lower left corner at the
  // world's origin.
  PlaceAt(*rect, Vec3(pixels / 2.f, 0), kNoRotation, scale);
}

void Canvas::FaceCamera(const Camera& camera, float height) {
  // Half the height the camera sees at the plane: 5 for an orthographic size of 5, or 10 *
  // tan(30°) = 5.77 for a 60 degree view at distance 10. The first, over 720 units, gives a scale
  // of 10 / 720 = 0.0139.
  const float halfView = camera.orthographic
                             ? camera.orthographicSize
                             : planeDistance * std::tan(camera.fieldOfView * kDegToRad / 2);
  const float scale = 2 * halfView / height;
  Transform& eye = *camera.transform;
  if (!eye.IsChildOf(transform)) {
    return PlaceAt(*transform, eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
                   scale);
  }
  // A camera inside the canvas would be chased for ever, so it is the camera that moves.
  PlaceAt(*transform, transform->Position(), transform->Rotation(), scale);
  // Follows the scaling of the canvas, because the camera hangs beneath it and needs that scale
  // divided out to keep a world scale of 1.
  PlaceAt(eye, transform->Position() - transform->Forward() * planeDistance, transform->Rotation(),
          1);
}

bool Canvas::SortsItself() const {
  if (_isRoot) return true;
  // Without its own sorting a nested canvas is drawn as part of an outer one. With it, a disabled
  // canvas further out must still hide it, hence the check below.
  if (!overrideSorting) return false;
  return std::ranges::all_of(GetComponentsInParent<Canvas>(),
                             [](Ref<Canvas> outer) { return outer->IsEnabled(); });
}

Vec2 Canvas::PixelSizeOf(const Ref<Camera>& camera) {
  // At least one pixel each way, so that a window of no size does not lead to a division by zero
  // in fitting.
  return glm::max(camera ? camera->PixelRect().Size() : Screen::Size(), 1.f);
}

}  // namespace engine
