/*
 * Fills the extra-moves screen with one objective for each active mission of the running challenge
 * event that has unsaved progress, and adds nothing when there is no such event or service.
 */
#include "game/events/challenge/ChallengeExtenderScreen.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/events/EventService.h"
#include "game/events/challenge/EventInstanceMatch3Challenge.h"
#include "game/events/missions/ChallengeService.h"
#include "game/events/missions/Mission.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3ChallengeExtenderScreen) {}

void EventMatch3ChallengeExtenderScreen::AddEventObjectives() {
  const auto challenge = EventService::ActiveEventOfType<EventInstanceMatch3Challenge>();
  const auto service = challenge ? challenge->challengeService() : nullptr;
  if (!service) return;
  for (const Shared<Mission>& mission : service->GetActiveMissions()) {
    // A mission with 3 unsaved steps is listed; one with 0 is skipped, even if it has saved
    // progress from before.
    if (mission->GetUnsavedProgress() <= 0) continue;
    AddEventObjective(mission->GetThumbnailSprite(),
                      EventInstanceMatch3Challenge::ExtenderObjectiveText(
                          mission->GetCurrentProgress(), mission->GetUnsavedProgress(),
                          mission->GetTotalProgress()));
  }
}

}  // namespace quillmoor
