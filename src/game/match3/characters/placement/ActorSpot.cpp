#include "game/match3/characters/placement/ActorSpot.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/loading/AbstractMatch3Loader.h"

namespace quillmoor {

ENGINE_DESCRIBE(ActorSpot) { ENGINE_FIELDS(position, keepInView, viewportPosition); }

Ref<ActorSpot> ActorSpot::Find(int position) {
  for (const auto& spot : FindComponents<ActorSpot>(Inactive::Include)) {
    if (spot->position == position) return spot;
  }
  return nullptr;
}

void ActorSpot::Awake() {
  // Before the actors themselves hear of the change, as when they stand on a board that is shown
  // or hidden before it is announced.
  AbstractMatch3Loader::OnActiveBoardChange.Add(this, &Self::HandleOnActiveBoardChange);
}

void ActorSpot::LateUpdate() {
  if (!keepInView) return;
  const auto camera = transform->Parent()
                          ? transform->Parent()->sceneObject->GetComponentInParent<Camera>()
                          : nullptr;
  if (!camera) return;
  // At its own depth before the camera, so that the camera draws it as before.
  const Vec3 place = camera->ViewportToWorldPoint(
      {viewportPosition.x, viewportPosition.y, transform->LocalPosition().z});
  transform->SetPosition(place);
}

void ActorSpot::OnDestroy() { AbstractMatch3Loader::OnActiveBoardChange.RemoveAll(this); }

void ActorSpot::Hold(Ref<SceneObject> actor, Ref<Board> board) {
  if (!actor) return;
  actor->SetLayerRecursively(sceneObject->Layer());
  _held.push_back({actor, board});
}

void ActorSpot::HandleOnActiveBoardChange(Ref<Board> board) {
  for (const Held& held : _held) {
    if (held.actor) held.actor->SetActive(held.board == board);
  }
}

}  // namespace quillmoor
