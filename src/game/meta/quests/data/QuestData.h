#pragma once

#include <vector>

#include "game/Game.h"
#include "game/meta/poi/PoiType.h"
#include "game/meta/quests/listeners/QuestMetadata.h"
#include "game/meta/world/story/MetaGameDataGraphNode.h"

namespace quillmoor {

class PoiBubbleConfigurator;

/// The statuses of a quest's state machine, one state each.
enum class QuestStatus {
  Intro = 0,
  EditMode = 1,
  NotEnoughStars = 2,
  EnoughStars = 3,
  Complete = 4,
  Cancel = 5
};

/// The kind of a quest record, which picks the quest class that runs it.
enum class QuestType { Cinematic = 0, CollectableQuest = 1, VastmarkEstateQuest = 2 };

/// One quest of the story: where its bubble stands, what it costs and what comes before and after
/// it. Whether it is complete is not stored here: the save's quest progress and the graph decide.
class QuestData : public MetaGameDataGraphNode {
  ENGINE_TYPE(QuestData, MetaGameDataGraphNode)

 public:
  /// What the completion reports besides the stars.
  enum class QuestAttribute : int {
    None = 0,
    AnimatedObject = 1,  ///< The completion changes the world under the quest's name.
    DecoChoice = 2,      ///< The quest's decoration can be chosen again later.
    All = 2147483647,
  };

  QuestData();
  ~QuestData() override;

  /// The point-of-interest trigger of the bubble, and the quest's key in the quest manager.
  std::string triggerId;
  std::string summaryTitle;
  std::string shortDisplayName;
  Shared<PoiBubbleConfigurator> poiBubbleConfigurator;
  int completeCost = 0;
  std::string nameOfMapToPlayFromWhenCompleted;
  /// The arc that holds the quest.
  Shared<MetaGameDataGraphNode> parentContainer;
  std::vector<Shared<QuestData>> prerequesiteQuests;
  std::vector<Shared<QuestData>> subsequentQuests;
  PoiType poiType = PoiType::StarCost;
  /// Reported to analytics as a world change when the quest completes.
  std::string zuraDecoItemGrantedOnQuestComplete;
  QuestAttribute attributes = QuestAttribute::None;
  /// Side effects asked for when the quest's cinematic is set up.
  std::vector<QuestMetadata::Type> questMetadata;

  bool HasAttribute(QuestAttribute attribute) const {
    return (static_cast<int>(attributes) & static_cast<int>(attribute)) != 0;
  }

  virtual QuestType questType() const = 0;
  /// The component of that type and id that the quest carries, or none.
  template <class T>
  Shared<T> GetQuestComponent(std::string_view componentId) const {
    return std::dynamic_pointer_cast<T>(FindQuestComponent(componentId));
  }

  MetaGameGraphNodeType nodeType() const override { return MetaGameGraphNodeType::Quest; }
  /// With a saved entry, its progress; without one, whether nothing before it is incomplete.
  bool IsComplete(bool forceCheck = false) override;
  /// The arc is locked, or a prerequisite is not complete.
  bool IsLocked(bool forceCheck = false) override;
  std::vector<Shared<MetaGameDataGraphNode>> GetPrerequiredNodes() const override;
  std::vector<Shared<MetaGameDataGraphNode>> GetChildNodes() const override;

 protected:
  /// The component with that id that the kind carries (a decoration question), or none.
  virtual Shared<Object> FindQuestComponent(std::string_view componentId) const;
};

}  // namespace quillmoor
