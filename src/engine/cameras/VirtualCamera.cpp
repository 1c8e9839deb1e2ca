/*
 * Chooses which camera's view is shown and computes it, using a shared list that holds just the
 * enabled cameras, in the order they were enabled.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::vector<VirtualCamera*> enabledCameras;

}  // namespace

Shot Shot::Towards(const Shot& to, float fraction) const {
  return {Lerp(position, to.position, fraction), Slerp(rotation, to.rotation, fraction),
          Lerp(fieldOfView, to.fieldOfView, fraction),
          Lerp(orthographicSize, to.orthographicSize, fraction)};
}

ENGINE_DESCRIBE(VirtualCamera) {
  ENGINE_FIELDS(priority, fieldOfView, orthographicSize, follow, followOffset, lookAt);
}

Ref<VirtualCamera> VirtualCamera::Highest() {
  VirtualCamera* highest = nullptr;
  for (VirtualCamera* camera : enabledCameras) {
    // `>=` lets the later entry win a tie: with priorities 10, 20, 20, the third camera is chosen.
    if (!highest || camera->priority >= highest->priority) highest = camera;
  }
  return highest;
}

Shot VirtualCamera::Frame() {
  // Moves before aiming, since the direction to `lookAt` depends on where the camera stands.
  if (follow) transform->SetPosition(follow->Position() + followOffset);
  if (lookAt) transform->LookAt(lookAt->Position());
  return {transform->Position(), transform->Rotation(), fieldOfView, orthographicSize};
}

void VirtualCamera::OnEnable() { enabledCameras.push_back(this); }
void VirtualCamera::OnDisable() { std::erase(enabledCameras, this); }

}  // namespace engine
