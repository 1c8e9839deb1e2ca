#pragma once

#include <vector>

#include "game/Game.h"
#include "game/meta/world/story/MetaGameDataGraphNode.h"

namespace quillmoor {

/// A story arc: quests that open together once the nodes it requires are complete.
class ArcData : public MetaGameDataGraphNode {
  ENGINE_TYPE(ArcData, MetaGameDataGraphNode)

 public:
  std::string displayName;
  std::vector<Shared<QuestData>> quests;
  std::vector<Shared<MetaGameDataGraphNode>> requiredItemsToUnlock;
  /// The arcs that follow; each is an arc.
  std::vector<Shared<MetaGameDataGraphNode>> subsequentItems;

  MetaGameGraphNodeType nodeType() const override { return MetaGameGraphNodeType::Arc; }
  /// Every quest is complete; an arc without quests is.
  bool IsComplete(bool forceCheck = false) override;
  /// A required node is not complete.
  bool IsLocked(bool forceCheck = false) override;
  std::vector<Shared<MetaGameDataGraphNode>> GetPrerequiredNodes() const override {
    return requiredItemsToUnlock;
  }
  std::vector<Shared<MetaGameDataGraphNode>> GetInternalNodes() const override;
  std::vector<Shared<MetaGameDataGraphNode>> GetChildNodes() const override {
    return subsequentItems;
  }
};

}  // namespace quillmoor
