/*
 * Maps layers to cameras, carries points between cameras and moves one camera smoothly towards
 * another. Cameras that were found are cached by layer number. The blend and the backup are single
 * objects shared by all callers, so one blend runs at a time. A blend begins with InitBlending,
 * after which BlendCameraProperties is to be called once a frame until it returns true.
 */
#include "game/match3/levels/queries/CameraHelpers.h"

#include "engine/render/Camera.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/layout/BaseLayout.h"

namespace quillmoor {
namespace {

/// Where a blended camera started, and how far it has come.
struct Blend {
  bool isBlending = false;
  float time = 0;
  Vec3 position{};
  Quat rotation = kNoRotation;
  float fieldOfView = 0;
};

Blend blend;
Ref<Camera> cameraBackup;

Ref<Camera> FindCamera(std::string_view layer) {
  if (layer == "BoardTile") return Match3Manager::Instance()->gameCamera;
  const auto level = ZRGame::Instance();
  if (layer == "BoardTile Front") return level->ortographicCameraFront;
  if (layer == "Perspective Background VFX") return level->perspectiveCamera;
  if (layer == "Perspective Background VFX Front") return level->perspectiveFrontLayoutCamera;
  if (layer == "Perspective Board") return level->perspectiveInBoardCamera;
  if (layer == "UI") return level->UI() ? level->UI()->uiCamera : nullptr;
  if (layer == "FirstLayer") return level->Layout() ? level->Layout()->firstPlaneCamera() : nullptr;
  // A layer name not listed above ends up with this camera, while UI and FirstLayer give null when
  // their owner is absent.
  return level->worldMiddleGroundCamera;
}

}  // namespace

Ref<Camera> CameraHelpers::GetCameraLayer(int layer, bool enable) {
  static std::map<int, Ref<Camera>> cachedCamerasByLayer;
  // The reference points into the map, so the assignment below fills the cache; a failed search
  // leaves the entry empty and the next call searches again.
  Ref<Camera>& camera = cachedCamerasByLayer[layer];
  if (camera) return camera;

  Log::Info("Not set camera for layer {} . Searching...", Layers::Name(layer));
  camera = FindCamera(Layers::Name(layer));
  if (!camera) return nullptr;
  Log::Info("Found camera for layer: {}", camera->Name());
  if (enable) {
    camera->sceneObject->SetActive(true);
    camera->SetEnabled(true);
  }
  return camera;
}

Vec3 CameraHelpers::SameViewportPoint(Vec3 point, const Camera& from, const Camera& to) {
  // Viewport coordinates are relative to each camera's own view, so a point in the middle of one,
  // at (0.5, 0.5), lands in the middle of the other.
  return to.ViewportToWorldPoint(from.WorldToViewportPoint(point));
}

void CameraHelpers::ChangeLayerInSameViewportPosition(Ref<SceneObject> object, int newLayer,
                                                      float z) {
  // Has to run before the layer changes, because object->Layer() picks the source camera. Both
  // layers need a camera, as the results are dereferenced.
  const Vec3 moved = SameViewportPoint(object->transform->Position(),
                                       *GetCameraLayer(object->Layer()), *GetCameraLayer(newLayer));
  object->SetLayerRecursively(newLayer);
  object->transform->SetPosition({moved.x, moved.y, z});
}

void CameraHelpers::ChangeLayerToChildren(Ref<Transform> root, int layer) {
  root->sceneObject->SetLayerRecursively(layer);
}

Vec3 CameraHelpers::OrtographicToPerspective(Vec3 position) {
  const auto level = ZRGame::Instance();
  return level->perspectiveCamera->ScreenToWorldPoint(
      level->ortographicCamera->WorldToScreenPoint(position));
}

Vec3 CameraHelpers::PerspectiveToOrtographic(Vec3 position) {
  const auto level = ZRGame::Instance();
  return level->ortographicCamera->ScreenToWorldPoint(
      level->perspectiveCamera->WorldToScreenPoint(position));
}

// The transform is not among these settings, so a caller that needs the same pose has to copy it
// too.
void CameraHelpers::CopyCameraProperties(const Camera& from, Camera& to) {
  to.rect = from.rect;
  to.backgroundColor = from.backgroundColor;
  to.clearFlags = from.clearFlags;
  to.cullingMask = from.cullingMask;
  to.depth = from.depth;
  to.farClipPlane = from.farClipPlane;
  to.nearClipPlane = from.nearClipPlane;
  to.fieldOfView = from.fieldOfView;
}

void CameraHelpers::CreateBackupIfNotExists(Ref<Camera> camera) {
  if (cameraBackup) return;
  const Ref<SceneObject> backup = SceneObject::Create("Camera Backup", camera->transform->Parent());
  // Switched off before the camera is added, so the copy does not render.
  backup->SetActive(false);
  backup->transform->SetLocalPosition(camera->transform->LocalPosition());
  backup->transform->SetLocalRotation(camera->transform->LocalRotation());
  cameraBackup = backup->AddComponent<Camera>();
  CopyCameraProperties(*camera, *cameraBackup);
}

Ref<Camera> CameraHelpers::GetBackup() {
  if (!cameraBackup) Log::Error("No backup camera to load from");
  return cameraBackup;
}

void CameraHelpers::InitBlending(Ref<Camera> camera) {
  blend = {true, 0, camera->transform->Position(), camera->transform->Rotation(),
           camera->fieldOfView};
}

bool CameraHelpers::BlendCameraProperties(Ref<Camera> blended, Ref<Camera> target) {
  if (!blend.isBlending) {
    Log::Error("You must initialize the blending first");
    return false;
  }
  // With smoothTime 2, half a second gives an amount of about 0.16 and one second gives 0.5. The
  // test for the end pins the amount to exactly 1 and keeps smoothstep from getting equal edges
  // when smoothTime is 0.
  const float amount = IsCloseEnough() ? 1 : glm::smoothstep(0.f, smoothTime, blend.time);
  // Starts from the stored pose, not the camera's current one, while the target is read anew on
  // each call and may move.
  blended->transform->SetPosition(Lerp(blend.position, target->transform->Position(), amount));
  blended->transform->SetRotation(Slerp(blend.rotation, target->transform->Rotation(), amount));
  blended->fieldOfView = Lerp(blend.fieldOfView, target->fieldOfView, amount);
  if (!IsCloseEnough()) {
    blend.time += Time::DeltaTime();
    return false;
  }
  ResetBlend();
  OnFinishedBlending();
  return true;
}

void CameraHelpers::ResetBlend() { blend.time = 0; }
bool CameraHelpers::IsCloseEnough() { return blend.time >= smoothTime; }

}  // namespace quillmoor
