#pragma once

#include "game/meta/quests/data/QuestData.h"

namespace quillmoor {

/// A quest of the estate: it asks one decoration question, and is always open and complete.
class VastmarkEstateQuestData : public QuestData {
  ENGINE_TYPE(VastmarkEstateQuestData, QuestData)

 public:
  Shared<DecoQuestion> decoQuestion;

  QuestType questType() const override { return QuestType::VastmarkEstateQuest; }
  bool IsComplete(bool /*forceCheck*/ = false) override { return true; }
  bool IsLocked(bool /*forceCheck*/ = false) override { return false; }

 protected:
  Shared<Object> FindQuestComponent(std::string_view componentId) const override;
};

}  // namespace quillmoor
