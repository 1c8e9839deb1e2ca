#pragma once

#include "game/Game.h"
#include "game/save/areas/progress/Tutorials.h"

namespace quillmoor {

class TutorialData;

/// When a tutorial starts: the key it is raised with, of a kind, and the tutorial it starts.
class TutorialTrigger : public Object {
  ENGINE_TYPE(TutorialTrigger, Object)

 public:
  using TriggerType = TutorialTriggerType;

  std::string triggerId;  ///< A level file name, a window id, a quest's uid...
  TriggerType triggerType = TriggerType::LevelId;
  Shared<TutorialData> tutorialData;
  bool enabled = true;  ///< A disabled trigger is never found.
  bool isRepeatable = false;
};

}  // namespace quillmoor
