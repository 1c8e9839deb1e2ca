#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"
#include "game/match3/specials/crystal/CrystalBombStrategies.h"  // The pairs of a goal and a class.

namespace quillmoor {

class AbstractTile;

using TargetLists = std::vector<std::vector<Ref<AbstractTile>>>;

/// Which target action a board actor uses for which of the level's goals; the first pair that
/// matches a goal of the level wins.
class AssetActionForWinCondition : public Asset {
  ENGINE_TYPE(AssetActionForWinCondition, Asset)

 public:
  std::vector<PairWinConditionAction> pairs;
};

/// Finds the tiles that a board actor may take or mark, best first.
class AbstractActionForWinCondition : public Object {
  ENGINE_TYPE(AbstractActionForWinCondition, Object)

 public:
  /// With the data of the goal that matched, or nothing.
  virtual TargetLists GetTargets(const Value& condition) = 0;
};

}  // namespace quillmoor
