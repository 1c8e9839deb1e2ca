/*
 * Picks a boost to suggest from what the goals still lack. OutstandingTargets flattens the goals
 * into a list of unfinished targets, and KindFor names a boost only when that list has a single
 * entry.
 */
#include "game/ui/hud/boosts/BoostReminder.h"

#include "engine/reflect/Type.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/levels/goals/layers/WinClearLayers.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

struct Target {
  int pending = 0;
  bool needsCrossClear = false;  ///< Carpet and walls lie between or under the tiles.
};

// Each unfinished entry of a collect or layer goal becomes its own target, so one goal with two
// unfinished entries is already too many for KindFor. Other goals count as one target until
// achieved.
std::vector<Target> OutstandingTargets(const std::vector<Ref<AbstractWinCondition>>& goals) {
  const int wall = TileTypeAsset::Current()->GetTileByName("WallPiece");
  std::vector<Target> targets;
  for (const Ref<AbstractWinCondition>& goal : goals) {
    if (const auto collect = goal.As<WinCollectTiles>()) {
      for (const auto& entry : collect->destroyTiles) {
        if (entry->Pending() > 0) targets.push_back({entry->Pending(), entry->tileType == wall});
      }
    } else if (const auto clear = goal.As<WinClearLayers>()) {
      for (const auto& entry : clear->layerClearPairs) {
        if (entry->Pending() > 0) targets.push_back({entry->Pending()});
      }
    } else if (!goal->isConditionAchieved) {
      targets.push_back({goal->GetObjectivesLeft(), goal->GetType().Name() == "WinSpreadCarpet"});
    }
  }
  return targets;
}

}  // namespace

std::string_view BoostReminder::KindFor(const std::vector<Ref<AbstractWinCondition>>& goals,
                                        int maxCrossClearTargets) {
  const std::vector<Target> targets = OutstandingTargets(goals);
  if (targets.size() != 1) return {};
  // With a limit of 3, one plain target gives IcePick, one wall or three tiles give CrossClear,
  // and four give an empty result.
  if (targets[0].pending == 1 && !targets[0].needsCrossClear) return "IcePick";
  return targets[0].pending <= maxCrossClearTargets ? "CrossClear" : "";
}

}  // namespace quillmoor
