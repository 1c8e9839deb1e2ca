/*
 * Fills two hooks of the off-map controller during static initialisation: one says whether a
 * trigger's tutorial is still to come, the other runs it and finishes when it does. Without a
 * tutorial loader the first says no and the second ends at once.
 */
#include "engine/async/Wait.h"
#include "game/events/offmap/OffMapController.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/TutorialTrigger.h"

namespace quillmoor {
namespace {

constexpr auto kGeneric = TutorialTrigger::TriggerType::Generic;

Ref<TutorialLoader> Loader() { return TutorialLoader::OfGame(); }

/// The journey's first visit is taught until the player has finished its tutorial once.
bool JourneyHasTutorialToCome(const std::string& trigger) {
  const Ref<TutorialLoader> tutorials = Loader();
  return tutorials && !tutorials->HasUserCompletedExecutedTutorialTrigger(trigger, kGeneric);
}

Task<> TeachTheJourney(std::string trigger) {
  const Ref<TutorialLoader> tutorials = Loader();
  if (!tutorials) co_return;
  tutorials->LoadTutorial(trigger, kGeneric);
  // The loader is tested on each poll, since it may be destroyed during the wait.
  co_await Until([tutorials] { return !tutorials || !tutorials->isRunningTutorial(); });
}

[[maybe_unused]] const bool kAnswers =
    (OffMapController::hasTutorialToCome = JourneyHasTutorialToCome,
     OffMapController::teach = TeachTheJourney, true);

}  // namespace
}  // namespace quillmoor
