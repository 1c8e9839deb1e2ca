#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"
#include "game/match3/specials/crystal/CrystalBombStrategies.h"  // The pairs of a goal and a class.

namespace quillmoor {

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

namespace quillmoor {

/// The immortal blockers on the board.
class DestroyInmortalBlocker : public AbstractActionForWinCondition {
  ENGINE_TYPE(DestroyInmortalBlocker, AbstractActionForWinCondition)

 public:
  TargetLists GetTargets(const Value& condition) override;
};

/// Plain tiles that may be targets.
class SpawnDefault : public AbstractActionForWinCondition {
  ENGINE_TYPE(SpawnDefault, AbstractActionForWinCondition)

 public:
  TargetLists GetTargets(const Value& condition) override;
};

class StealDefault : public SpawnDefault {
  ENGINE_TYPE(StealDefault, SpawnDefault)
};

/// Tiles that show what to spawn for the collect goal's entries.
class SpawnWinDestroyTiles : public AbstractActionForWinCondition {
  ENGINE_TYPE(SpawnWinDestroyTiles, AbstractActionForWinCondition)

 public:
  TargetLists GetTargets(const Value& condition) override;
};

/// Goal tiles that a move could match, then goal tiles, then any fit plain tile.
class StealWinDestroyTiles : public AbstractActionForWinCondition {
  ENGINE_TYPE(StealWinDestroyTiles, AbstractActionForWinCondition)

 public:
  TargetLists GetTargets(const Value& condition) override;
};

}  // namespace quillmoor
