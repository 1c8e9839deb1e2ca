#pragma once

#include <vector>

#include "game/Game.h"
#include "game/meta/progression/RoomReward.h"
#include "game/meta/world/chapters/ChapterType.h"
#include "game/meta/world/story/IEventSetProvider.h"
#include "game/meta/world/story/MetaGameDataGraphNode.h"

namespace quillmoor {

class ArcData;
class CollectibleQuestItemData;

/// A chapter of the story, or of the estate: its rooms, its arcs of quests, its prize track and
/// its sets of story events and triggers.
class ChapterData : public MetaGameDataGraphNode,
                    public IEventSetProvider,
                    public IProgressDataProvider {
  ENGINE_TYPE(ChapterData, MetaGameDataGraphNode)

 public:
  using ChapterType = quillmoor::ChapterType;

  ChapterData();
  ~ChapterData() override;

  std::string displayName;
  std::string mainLocationIdentifier;
  /// The first is where the chapter opens.
  std::vector<Shared<ChapterLocation>> locations;
  /// In story order; every walk goes arc by arc, and quest by quest within an arc.
  std::vector<Shared<ArcData>> arcs;
  std::vector<Shared<CollectibleQuestItemData>> collectibleQuestItemDatas;
  Shared<RoomRewardProgressionData> roomRewardProgressionData;
  ChapterType chapterType = ChapterType::StoryRoom;
  /// Starts with "eventList" and "triggerList".
  std::vector<StringSet> triggers;

  const std::string& uid() const override { return MetaGameDataGraphNode::uid(); }

  MetaGameGraphNodeType nodeType() const override { return MetaGameGraphNodeType::Chapter; }
  std::vector<Shared<MetaGameDataGraphNode>> GetInternalNodes() const override;

  // IEventSetProvider
  std::string GetBlackboardLocation() const override { return mainLocationIdentifier; }
  std::string GetIdentifier() const override { return uid(); }
  std::vector<std::string> GetSetStrings(const std::string& setName) const override;
  const StringSet* GetSet(const std::string& setName) const override;

  // IProgressDataProvider
  std::string GetDisplayName() const override { return displayName; }
  Shared<RoomRewardProgressionData> GetProgressionData() const override {
    return roomRewardProgressionData;
  }
  /// What every quest of every arc costs together.
  int GetTotalNumberOfStars() const override;
  ChapterType GetSourceMetaType() const override { return chapterType; }
};

}  // namespace quillmoor
