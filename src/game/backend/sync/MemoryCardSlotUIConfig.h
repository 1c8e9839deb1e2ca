#pragma once

#include "game/save/container/MemorySystem.h"

namespace quillmoor {

/// What one side of the save chooser shows.
class MemoryCardSlotUIConfig : public Object {
 public:
  std::string headerText;
  std::string levelText;
  std::string coinCountText;
  std::string dateText;
  Shared<IMemorySystem> memorySystem;  ///< The copy that this side stands for.
  bool isRecommended = false;
};

/// Who is told which copy the player kept.
class IMemoryCardCollisionReceiver {
 public:
  virtual ~IMemoryCardCollisionReceiver() = default;
  virtual void MemoryCardCollisionSlotSelected(Shared<MemoryCardSlotUIConfig> config) = 0;
};

}  // namespace quillmoor
