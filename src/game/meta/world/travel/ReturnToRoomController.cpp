#include "engine/reflect/Describe.h"
#include "game/meta/world/travel/Travel.h"

namespace quillmoor {

ENGINE_DESCRIBE(ReturnToRoomController) {
  ENGINE_FIELDS(_buttonContainer);
  ENGINE_METHODS(ReturnToInProgressRoom, Show, Hide);
}

void ReturnToRoomController::Awake() { NotBuiltYet("rooms"); }
void ReturnToRoomController::OnDestroy() {}
void ReturnToRoomController::OnChapterLocationLoadingStarted() {
  shouldShow = false;
  Hide();
}
void ReturnToRoomController::UpdateVisibilityStatus() { NotBuiltYet("rooms"); }
void ReturnToRoomController::Show() {
  if (!shouldShow || !_hidden) return;
  _hidden = false;
  if (_buttonContainer) _buttonContainer->SetActive(true);
}
void ReturnToRoomController::Hide() {
  if (_hidden) return;
  if (_buttonContainer) _buttonContainer->SetActive(false);
  _hidden = true;
}
void ReturnToRoomController::ReturnToInProgressRoom() { LoadInProgressRoom(); }
Task<> ReturnToRoomController::LoadInProgressRoom() {
  NotBuiltYet("rooms");
  co_return;
}

}  // namespace quillmoor
