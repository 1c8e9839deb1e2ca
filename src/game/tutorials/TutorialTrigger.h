#pragma once

#include "game/Game.h"

namespace quillmoor {

/// When a tutorial starts.
class TutorialTrigger : public Object {
 public:
  enum class TriggerType {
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
};

}  // namespace quillmoor
