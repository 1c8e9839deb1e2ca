/*
 * Adds one objective to the race's extra-moves screen: the running race's collection sprite with
 * the count gathered in the round, or nothing when no race is active.
 */
#include "game/events/race/RaceExtenderScreen.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/events/EventService.h"
#include "game/events/race/EventInstanceMatch3Race.h"
#include "game/events/race/EventMatch3RaceSkinData.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3RaceExtenderScreen) {}

void EventMatch3RaceExtenderScreen::AddEventObjectives() {
  const auto race = EventService::ActiveEventOfType<EventInstanceMatch3Race>();
  if (!race) return;
  const auto skin = race->raceSkinData();
  // A missing skin costs only the picture; the count is still listed.
  AddEventObjective(skin ? skin->collectionSprite() : nullptr,
                    std::to_string(race->itemsCollectedInRound));
}

}  // namespace quillmoor
