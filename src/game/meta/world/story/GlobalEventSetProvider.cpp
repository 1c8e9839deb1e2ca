/*
 * Keeps the fixed table of story events known everywhere and appends it to a provider's own
 * strings on request.
 */
#include "game/meta/world/story/GlobalEventSetProvider.h"

#include "game/meta/world/story/IEventSetProvider.h"

namespace quillmoor {

const std::vector<std::string>* GlobalEventSetProvider::GetSetString(std::string_view setName) {
  // Built once and never changed, so the pointers given out stay valid. The trigger set exists but
  // is empty: asking for it gives a list, not null.
  static const std::vector<StringSet> sets = {
      {std::string(BLACKBOARD_EVENTS),
       {std::string(DECO_STARTED_BLACKBOARD_EVENT), std::string(DECO_FINISHED_BLACKBOARD_EVENT),
        std::string(DECO_CANCELLED_BLACKBOARD_EVENT),
        std::string(DIALOGUE_SHOW_NPC_BLACKBOARD_EVENT),
        std::string(DIALOGUE_HIDE_NPC_BLACKBOARD_EVENT)}},
      {std::string(POI_TRIGGERS), {}}};
  for (const StringSet& set : sets)
    if (set.setName == setName) return &set.strings;
  return nullptr;
}

std::vector<std::string> GlobalEventSetProvider::WithGlobal(std::vector<std::string> own,
                                                            std::string_view setName) {
  // Own strings keep their place at the front, and duplicates are not removed. An unknown set name
  // returns them unchanged.
  if (const auto* global = GetSetString(setName))
    own.insert(own.end(), global->begin(), global->end());
  return own;
}

}  // namespace quillmoor
