#pragma once

#include "game/Game.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor {

/// What a tutorial's trigger is raised by, which also keys the record of its having run.
enum class TutorialTriggerType {
  LevelId,
  Generic,
  PreLevel,
  QuestUnlocked,
  LoadMetaAfterLevel,
  QuestFinished,
  WindowShown,
  RedecoActivated,
  FirstTimePrize,
  ChapterLocationLoaded,
  MinLevelReached
};

}  // namespace quillmoor

namespace quillmoor::save {

/// Remembers which tutorial triggers have run, so that each tutorial is shown once.
class Tutorials : SaveArea {
 public:
  using TriggerType = TutorialTriggerType;

  Tutorials(Shared<ZRSlot> record, const Json& jsonDict);

  static std::string MakeSaveKey(std::string_view triggerId, TriggerType triggerType);
  /// The inverse of `MakeSaveKey`; false when the key does not end in a trigger type.
  static bool DecomposeSavekey(std::string_view saveKey, std::string& triggerId,
                               TriggerType& triggerType);

  bool HasExecutedTrigger(std::string_view triggerId, TriggerType triggerType) const;
  void MarkTriggerExecuted(std::string_view triggerId, TriggerType triggerType);
  void ResetExecutedTutorial(std::string_view triggerId, TriggerType triggerType);
  const std::vector<std::string>& GetExecutedTutorialTriggers() const {
    return slot->tutorials.executedTutorialTriggers;
  }

  bool leftVEAfterCompletingTutorial = false;  ///< Of this run only.
};

}  // namespace quillmoor::save
