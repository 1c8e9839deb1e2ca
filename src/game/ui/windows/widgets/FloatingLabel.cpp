/*
 * Shows short texts on a canvas over points of the world and reuses the objects that carry them. A
 * request to the manager takes an inactive label from the pool of the chosen template, or makes
 * one and hands it the cameras, then enables it. The label turns the world point into a canvas
 * point, moves there and switches its object on.
 */
#include "game/ui/windows/widgets/FloatingLabel.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/window/Screen.h"

namespace quillmoor {

ENGINE_DESCRIBE(FloatingLabel) {
  ENGINE_FIELDS(offsetCurve, alphaCurve, scaleCurve, targetOffset, maxOnScreenDisplacement);
}

void FloatingLabel::Awake() {
  // Without this return, the SetActive(true) in EnableLabel that first wakes a label would end
  // with the label switched off again.
  if (myRectTransform) return;  // Woken by its first use.
  myLabel = GetComponent<Text>();
  myRectTransform = RectOf(this);
  sceneObject->SetActive(false);
}

void FloatingLabel::SetCameras(Ref<Camera> worldCamera, Ref<Camera> canvasCamera) {
  // Fetched here as well, since a label made from an inactive template has not run Awake yet.
  // Setting myRectTransform also makes that later Awake return early.
  myLabel = GetComponent<Text>();
  myRectTransform = RectOf(this);
  camera3D = worldCamera;
  hudCamera = canvasCamera;
}

void FloatingLabel::EnableLabel(const std::string& text, Color color, Ref<Transform> target,
                                float animTime, Shared<Sprite> sprite) {
  myLabel->color = color;
  EnableLabel(text, target, animTime, sprite);
}

void FloatingLabel::EnableLabel(const std::string& text, Ref<Transform> target, float animTime,
                                Shared<Sprite> sprite) {
  // The qualified name calls this class's own overload even where a subclass overrides it. The
  // point is worked out once, from where the target is at the call.
  FloatingLabel::EnableLabel(text, CanvasPointOver(target->Position() + targetOffset), animTime,
                             sprite);
}

void FloatingLabel::EnableLabel(const std::string& text, Vec3 uiPosition, float, Shared<Sprite>) {
  myRectTransform->SetPosition(uiPosition);
  myLabel->SetText(text);
  sceneObject->SetActive(true);
}

Vec3 FloatingLabel::CanvasPointOver(Vec3 worldPoint) const {
  const Vec3 viewport = camera3D->WorldToViewportPoint(worldPoint);
  // Without a canvas camera the result is in pixels: a viewport point of (0.5, 0.5) on a 1920 by
  // 1080 screen gives (960, 540, 0).
  if (!hudCamera) return {Vec2(viewport) * Screen::Size(), 0};
  // The depth comes from the camera and not from the point: a camera at z -10 with a near plane of
  // 0.3 gives z -9.4.
  return {Vec2(hudCamera->ViewportToWorldPoint(viewport)),
          hudCamera->transform->Position().z + 2 * hudCamera->nearClipPlane};
}

ENGINE_DESCRIBE(FloatingLabelManager) { ENGINE_FIELDS(floatingLabel, camera3D); }

void FloatingLabelManager::Awake() {
  if (!camera3D) camera3D = Camera::Main();
  if (camera3D) return;
  Log::Info("Camera3D not found, inactive");
  SetEnabled(false);
}

Ref<FloatingLabel> FloatingLabelManager::ShowLabel(const std::string& text, Color color,
                                                   Ref<Transform> target, float animTime,
                                                   Shared<Sprite> image, int indexCache) {
  const auto label = GetLabelFromPool(indexCache);
  label->EnableLabel(text, color, target, animTime, image);
  return label;
}

Ref<FloatingLabel> FloatingLabelManager::ShowLabel(const std::string& text, Ref<Transform> target,
                                                   float animTime, Shared<Sprite> image,
                                                   int indexCache) {
  const auto label = GetLabelFromPool(indexCache);
  label->EnableLabel(text, target, animTime, image);
  return label;
}

Ref<FloatingLabel> FloatingLabelManager::ShowLabel(const std::string& text, Vec3 uiPosition,
                                                   float animTime, Shared<Sprite> image,
                                                   int indexCache) {
  const auto label = GetLabelFromPool(indexCache);
  label->EnableLabel(text, uiPosition, animTime, image);
  return label;
}

Ref<FloatingLabel> FloatingLabelManager::GetLabelFromPool(int cacheIndex) {
  // Makes one pool for each template before at(), which throws on an index outside them.
  labelsLists.resize(floatingLabel.size());
  auto& labels = labelsLists.at(cacheIndex);
  for (const auto& label : labels) {
    // A label that was destroyed tests as null and is passed over.
    if (label && !label->sceneObject->ActiveSelf()) return label;
  }
  const auto label =
      Instantiate(floatingLabel[cacheIndex], transform)->GetComponent<FloatingLabel>();
  label->transform->SetAsFirstSibling();
  const auto canvas = Canvas::RootOf(*this);
  label->SetCameras(camera3D, canvas && canvas->GetRenderMode() == RenderMode::Camera
                                  ? canvas->GetCamera()
                                  : nullptr);
  return labels.emplace_back(label);
}

}  // namespace quillmoor
