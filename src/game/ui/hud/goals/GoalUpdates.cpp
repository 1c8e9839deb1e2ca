/*
 * Stateless helpers that decide whether a reported tile concerns a goal's entry, what count text
 * to show, and when a view stops holding back the win. The last two ask the running match and cope
 * with there being none.
 */
#include "game/ui/hud/goals/GoalUpdates.h"

#include "engine/reflect/Type.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/lose/LoseTime.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ObjectiveTileData.h"

namespace quillmoor {

bool GoalUpdates::Matches(const Shared<DestroyTilesPair>& entry,
                          const ObjectiveTileIdentity& tile) {
  if (!entry) return false;
  return entry->isByColor ? entry->tileColor == tile.tileColor : entry->tileType == tile.tileType;
}

// An update without a tile concerns every entry, and so does one from a symbol-finding goal;
// otherwise the entry must exist and match the tile.
bool GoalUpdates::Applies(Ref<AbstractWinCondition> condition,
                          const Shared<DestroyTilesPair>& entry, Ref<AbstractTile> tile) {
  return !tile.IsAssigned() || FindsSymbols(condition) ||
         (entry && Matches(entry, ObjectiveTileIdentity(tile)));
}

bool GoalUpdates::FindsSymbols(Ref<AbstractWinCondition> condition) {
  return condition->GetType().Name() == "WinFindSymbols";
}

std::string GoalUpdates::TextToShow(const std::string& text) {
  const bool isTimed =
      Match3Manager::IsInstanceValid() && Match3Manager::Instance()->LoseCondition().Is<LoseTime>();
  return isTimed ? "" : text;
}

// Unlocks only the hold registered under this sender, so other views keep theirs.
void GoalUpdates::ReleaseWinHold(ObjectRef sender) {
  if (!Match3Manager::IsInstanceValid()) return;
  if (const auto goals = Match3Manager::Instance()->WinConditions()) goals->Unlock(sender);
}

}  // namespace quillmoor
