#pragma once

#include "game/meta/quests/states/Quest.h"

namespace quillmoor {

class VastmarkEstateQuestData;

/// A quest of the estate: the common states, ending in `Complete` until it is destroyed.
class VastmarkEstateQuest : public Quest {
  ENGINE_TYPE(VastmarkEstateQuest, Quest)

 public:
  Shared<VastmarkEstateQuestData> vastmarkEstateQuestData() const;
};

}  // namespace quillmoor
