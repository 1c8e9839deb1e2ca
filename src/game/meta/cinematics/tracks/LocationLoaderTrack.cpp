/*
 * Pauses the cinematic, takes the player to a location of the chapter behind a transition screen,
 * and resumes it. ExecuteBehavior starts an outer task that decides how the pause ends, by
 * resuming or cancelling. The inner task it awaits picks the target, loads its data, runs the
 * transition and the location load, and sends the events. _transitionState is shared by both and
 * turns away a second travel while one is in progress.
 */
#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/tracks/ActionTracks.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterManager.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/locations/LocationData.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/transitions/LoadingTransitions.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(LocationLoaderBehaviour) {
  ENGINE_FIELDS(targetLocationDataUid, transitionScreenId, transitionMessage);
}
ENGINE_DESCRIBE(LocationLoaderClip) {}
ENGINE_DESCRIBE(LocationLoaderTrack) {}

// Travel.

void LocationLoaderBehaviour::ExecuteBehavior(Playable&, Ref<Object>) {
  if (!cinematic) return;
  cinematic->Pause();
  TransitionToTargetFromCinematic();
}

// A travel that fails cancels the cinematic rather than leaving it paused, so its quest can be
// tried again.
Task<> LocationLoaderBehaviour::TransitionToTargetFromCinematic() {
  std::exception_ptr failure;
  try {
    co_await TransitionToTargetLocation();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Log::Error("The cinematic's travel failed: {}", MessageOf(failure));
    // Left at InProgress, the state would make the next try return at once from
    // TransitionToTargetLocation.
    _transitionState = TransitionStatus::NotStarted;
    if (cinematic) cinematic->CancelCinematic();
    co_return;
  }
  if (cinematic) cinematic->Resume();
}

Task<> LocationLoaderBehaviour::TransitionToTargetLocation() {
  if (_transitionState == TransitionStatus::InProgress) co_return;
  const Ref<MetaGameController> controller = MetaGameController::Find();
  const auto manager = ChapterManager::Find();
  const Shared<ChapterData> chapter = manager ? manager->chapterData : nullptr;
  const Shared<ChapterLocation> lastVisited =
      controller ? controller->lastVisitedChapterLocation() : nullptr;
  // The uid is written back to the field, so a later run of this behaviour keeps it even if the
  // last visited location has changed.
  if (targetLocationDataUid.empty() && lastVisited) targetLocationDataUid = lastVisited->uid;
  if (!chapter) {
    // Having nowhere to go counts as Completed, here and below, so the caller resumes the
    // cinematic.
    _transitionState = TransitionStatus::Completed;
    co_return;
  }
  Shared<ChapterLocation> target;
  if (targetLocationDataUid == CHAPTER_STARTING_LOCATION) {
    if (!chapter->locations.empty()) target = chapter->locations.front();
  } else {
    for (const auto& location : chapter->locations) {
      if (location && location->uid == targetLocationDataUid) {
        target = location;
        break;
      }
    }
  }
  if (!target) {
    _transitionState = TransitionStatus::Completed;
    co_return;
  }
  // Asking for the last visited location leads to the chapter's first one, with saveExplored
  // false. With locations A, B and C and B visited last, C loads C with saveExplored true, while B
  // loads A with it false.
  const bool saveExplored = target != lastVisited;
  if (!saveExplored) {
    target = chapter->locations.empty() ? nullptr : chapter->locations.front();
    if (!target) {
      _transitionState = TransitionStatus::Completed;
      co_return;
    }
  }

  _transitionState = TransitionStatus::InProgress;
  const Shared<LocationData> locationData = co_await target->baseLocation.LoadAssetAsync().AsTask();
  const auto transitions = Service::Get<TransitionManager>();
  const Ref<LocationScreenTransition> transition =
      transitions ? transitions->PushTransition<LocationScreenTransition>(
                        transitionScreenId.empty() ? DEFAULT_TRANSITION : transitionScreenId)
                  : nullptr;
  if (transition && locationData)
    transition->SetupData(locationData->locationSprite, locationData->nameLocalizationKey,
                          transitionMessage);
  // When the last visited location is already the first one, the target is unchanged: nothing is
  // loaded and just the transition plays.
  if (controller && controller->lastVisitedChapterLocation() != target) {
    co_await controller->LoadChapterLocationsAsync(chapter, target, lastVisited, saveExplored,
                                                   transition, false, false);
  } else if (transition) {
    transition->ChangeProgressionWidgetVisivility(false);
    co_await transition->IntroCompleted();
  }
  SendEventsToBlackboard();
  if (transitions && transition) {
    transitions->PopTransition();
    co_await transition->OutroCompleted();
  }
  // Pairs with LoadAssetAsync above. It waits for the outro because the transition was given this
  // asset's sprite.
  target->baseLocation.ReleaseAsset();
  _transitionState = TransitionStatus::Completed;
}

}  // namespace quillmoor
