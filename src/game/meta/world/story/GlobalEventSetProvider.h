#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

/// The story events and triggers that every chapter and location knows, on top of its own.
class GlobalEventSetProvider {
 public:
  static constexpr std::string_view BLACKBOARD_EVENTS = "eventList";
  static constexpr std::string_view POI_TRIGGERS = "triggerList";
  static constexpr std::string_view DECO_STARTED_BLACKBOARD_EVENT = "Generic_DecoStarted";
  static constexpr std::string_view DECO_FINISHED_BLACKBOARD_EVENT = "Generic_DecoFinished";
  static constexpr std::string_view DECO_CANCELLED_BLACKBOARD_EVENT = "Generic_DecoCancelled";
  static constexpr std::string_view DIALOGUE_SHOW_NPC_BLACKBOARD_EVENT = "ShowNPCCharacterDialogue";
  static constexpr std::string_view DIALOGUE_HIDE_NPC_BLACKBOARD_EVENT = "HideNPCCharacterDialogue";

  /// The strings of the global set of that name; null when there is none.
  static const std::vector<std::string>* GetSetString(std::string_view setName);
  /// A provider's own strings followed by the global ones of the same set.
  static std::vector<std::string> WithGlobal(std::vector<std::string> own,
                                             std::string_view setName);
};

}  // namespace quillmoor
