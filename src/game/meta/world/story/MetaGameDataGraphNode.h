#pragma once

#include <vector>

#include "game/meta/world/MetaGameDataContainer.h"

namespace quillmoor {

enum class MetaGameGraphNodeType { None = 0, Quest = 1, Arc = 2, Chapter = 3 };

/// A node of the story's content graph: a chapter, an arc or a quest. A positive completion test
/// is cached for one run of the meta-game service, so a new service makes every cache stale.
class MetaGameDataGraphNode : public MetaGameDataContainer {
  ENGINE_TYPE(MetaGameDataGraphNode, MetaGameDataContainer)

 public:
  /// Earlier ids of the same node, to match progress saved from an older graph.
  std::vector<std::string> alternativeIds;

  virtual MetaGameGraphNodeType nodeType() const = 0;
  virtual bool IsComplete(bool forceCheck = false) { return true; }
  virtual bool IsLocked(bool forceCheck = false) { return false; }
  virtual std::vector<Shared<MetaGameDataGraphNode>> GetPrerequiredNodes() const { return {}; }
  virtual std::vector<Shared<MetaGameDataGraphNode>> GetInternalNodes() const { return {}; }
  virtual std::vector<Shared<MetaGameDataGraphNode>> GetChildNodes() const { return {}; }

  /// True only when found complete under the meta-game service that runs now.
  bool cachedIsComplete() const;
  void SetCachedIsComplete(bool isComplete);
  void ResetIsCompleteCache() { _cachedMetaGameServiceId.clear(); }

 private:
  std::string _cachedMetaGameServiceId;
};

}  // namespace quillmoor
