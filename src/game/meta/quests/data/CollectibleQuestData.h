#pragma once

#include "game/meta/quests/data/CinematicQuestData.h"

namespace quillmoor {

class CollectibleQuestItemData;

/// A quest that opens with its cinematic, collects its items during other cinematics, and ends
/// with a cinematic of its own once the last is found.
class CollectibleQuestData : public CinematicQuestData {
  ENGINE_TYPE(CollectibleQuestData, CinematicQuestData)

 public:
  CollectibleQuestData();
  ~CollectibleQuestData() override;

  Shared<CollectibleQuestItemData> itemData;
  /// Played when every item is collected.
  Shared<CinematicConfiguration> itemCollectedCinematicConfiguration;

  QuestType questType() const override { return QuestType::CollectableQuest; }
};

}  // namespace quillmoor
