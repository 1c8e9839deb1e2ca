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

/// Declares the kind `Name`, whose whole work is `GetTargets`; its file defines `Name::GetTargets`
/// and describes the class. A kind with more of its own is written out.
#define QUILLMOOR_WIN_CONDITION_TARGETS(Name)                \
  class Name : public AbstractActionForWinCondition {        \
    ENGINE_TYPE(Name, AbstractActionForWinCondition)         \
                                                             \
   public:                                                   \
    TargetLists GetTargets(const Value& condition) override; \
  };

/// The immortal blockers on the board.
QUILLMOOR_WIN_CONDITION_TARGETS(DestroyInmortalBlocker)

/// Plain tiles that may be targets.
QUILLMOOR_WIN_CONDITION_TARGETS(SpawnDefault)

class StealDefault : public SpawnDefault {
  ENGINE_TYPE(StealDefault, SpawnDefault)
};

/// Tiles that show what to spawn for the collect goal's entries.
QUILLMOOR_WIN_CONDITION_TARGETS(SpawnWinDestroyTiles)

/// Goal tiles that a move could match, then goal tiles, then any fit plain tile.
QUILLMOOR_WIN_CONDITION_TARGETS(StealWinDestroyTiles)

}  // namespace quillmoor
