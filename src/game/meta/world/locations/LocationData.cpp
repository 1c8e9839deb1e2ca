/*
 * Holds a location's serialized record and answers set lookups in two ways. GetSet finds only the
 * location's own set, while GetSetStrings adds the global strings of the same name, so an event
 * such as "Generic_DecoStarted" counts as used here even when the location doesn't list it.
 */
#include "game/meta/world/locations/LocationData.h"

#include "engine/reflect/Describe.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/story/GlobalEventSetProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(ChapterLocation) { ENGINE_FIELDS(uid, baseLocation, modifierSceneReference); }
ENGINE_DESCRIBE(StringSet) { ENGINE_FIELDS(setName, strings); }
ENGINE_DESCRIBE(LocationData) {
  ENGINE_FIELDS(nameLocalizationKey, sceneReference, locationSprite, triggers);
}

LocationData::LocationData()
    : triggers{{std::string(GlobalEventSetProvider::BLACKBOARD_EVENTS), {}},
               {std::string(GlobalEventSetProvider::POI_TRIGGERS), {}}} {}

// The pointer leads into `triggers`, so it holds only until that list changes. If a name occurs
// twice, the first set wins.
const StringSet* LocationData::GetSet(const std::string& setName) const {
  for (const StringSet& set : triggers)
    if (set.setName == setName) return &set;
  return nullptr;
}

std::vector<std::string> LocationData::GetSetStrings(const std::string& setName) const {
  const StringSet* own = GetSet(setName);
  return GlobalEventSetProvider::WithGlobal(own ? own->strings : std::vector<std::string>{},
                                            setName);
}

bool LocationData::IsTargetEventUsed(const std::string& eventName) const {
  const auto events = GetSetStrings(std::string(GlobalEventSetProvider::BLACKBOARD_EVENTS));
  return std::ranges::find(events, eventName) != events.end();
}

}  // namespace quillmoor
