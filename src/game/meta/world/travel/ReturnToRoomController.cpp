/*
 * Shows or hides the HUD button that leads back to the room whose story is in progress. The
 * meta-game controller's events drive it: the start of a location load hides the button, and an
 * initialized location has the room on show compared with the one in progress. That comparison
 * also stores the chapter and room ids that a later return passes to the chapter load.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/travel/Travel.h"

namespace quillmoor {

ENGINE_DESCRIBE(ReturnToRoomController) {
  ENGINE_FIELDS(_buttonContainer);
  ENGINE_METHODS(ReturnToInProgressRoom, Show, Hide);
}

namespace {

/// The first room of the chapter on show.
std::string FirstLocationUid(const MetaGameController& controller) {
  const auto chapter = controller.lastVisitedChapter();
  // A chapter without a first room gives an empty uid.
  if (!chapter || chapter->locations.empty() || !chapter->locations.front()) return {};
  return chapter->locations.front()->uid;
}

}  // namespace

void ReturnToRoomController::Awake() {
  // Show does nothing while this is false, so the button stays hidden until a location has been
  // evaluated.
  shouldShow = false;
  Hide();
  if (const auto controller = MetaGameController::Find()) {
    controller->OnChapterLocationLoadingStarted.Add(
        this, &ReturnToRoomController::OnChapterLocationLoadingStarted);
    controller->OnChapterLocationInitialized.Add(
        this, [this](Shared<ChapterData> chapter, Shared<ChapterLocation> location) {
          if (chapter && location && MetaGameController::Find())
            UpdateVisibilityStatus();
          else
            Hide();
        });
  }
}

void ReturnToRoomController::OnDestroy() {
  if (const auto controller = MetaGameController::Find())
    controller->OnChapterLocationLoadingStarted.Remove(
        this, &ReturnToRoomController::OnChapterLocationLoadingStarted);
}

void ReturnToRoomController::OnChapterLocationLoadingStarted() {
  shouldShow = false;
  Hide();
}

void ReturnToRoomController::UpdateVisibilityStatus() {
  const auto controller = MetaGameController::Find();
  if (!controller) return;
  _inProgressChapter = controller->inProgressChapterId;
  _inProgressLocation = controller->inProgressLocationId;
  const auto shownLocation = controller->lastVisitedChapterLocation();
  // With another chapter on show, each of its rooms offers the way back, so the rooms need no
  // comparison.
  if (_inProgressChapter != controller->lastVisitedChapterId()) {
    shouldShow = true;
  } else {
    // An empty location id stands for the chapter's first room. With rooms "a" and "b" and no id
    // set, "a" hides the button and "b" shows it.
    const std::string target =
        _inProgressLocation.empty() ? FirstLocationUid(*controller) : _inProgressLocation;
    shouldShow = shownLocation && shownLocation->uid != target;
  }
  const auto shownChapter = controller->lastVisitedChapterItem();
  // Overrides both results above, so it must come after them.
  if (shownChapter && shownChapter->chapterType == ChapterType::VastmarkEstate) shouldShow = false;
  shouldShow ? Show() : Hide();
}

void ReturnToRoomController::Show() {
  if (!shouldShow || !isHidden()) return;
  LayoutGroupElementHideableComponent::Show();
  if (_buttonContainer) _buttonContainer->SetActive(true);
}

void ReturnToRoomController::Hide() {
  if (isHidden()) return;
  if (_buttonContainer) _buttonContainer->SetActive(false);
  LayoutGroupElementHideableComponent::Hide();
}

// The task is not awaited, so a caller cannot tell from the return when the load ends.
void ReturnToRoomController::ReturnToInProgressRoom() { LoadInProgressRoom(); }

Task<> ReturnToRoomController::LoadInProgressRoom() {
  const auto controller = MetaGameController::Find();
  if (!controller) co_return;
  // Uses the ids stored by the last UpdateVisibilityStatus, not the controller's present ones;
  // before the first such call both are empty.
  co_await controller->LoadChapterAsync(_inProgressChapter, _inProgressLocation, false,
                                        Bind(this, [this] { Hide(); }));
}

}  // namespace quillmoor
