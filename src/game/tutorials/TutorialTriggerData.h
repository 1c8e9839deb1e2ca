#pragma once

#include "game/tutorials/TutorialTrigger.h"

namespace quillmoor {

/// Every tutorial trigger of the game, in order.
class TutorialTriggerData : public Asset {
  ENGINE_TYPE(TutorialTriggerData, Asset)

 public:
  std::vector<Shared<TutorialTrigger>> triggers;
};

}  // namespace quillmoor
