/*
 * Runs a goal whose entries are collected side by side. A destroyed tile merely sends an update to
 * the display; the entry's current rises later, when ObjectiveInfoView raises an event that leads
 * to Collect. Totals are added up over the remaining boards at the start and are what the display
 * counts down from, whereas Check looks at the numbers of this board.
 */
#include "game/match3/levels/goals/collect/WinCollectTiles.h"

#include "engine/reflect/Describe.h"
#include "game/match3/levels/document/BoardInfo.h"
#include "game/match3/levels/goals/collect/CollectSerializers.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinCollectTiles) {}

void WinCollectTiles::InitComponent() {
  Base::InitComponent();
  AddUpBoards();
  ObjectiveInfoView::OnGoalUpdated.Add(this, &Self::HandleOnGoalUpdated);
  ObjectiveInfoView::OnGoalRaised.Add(this, &Self::HandleOnGoalRaised);
  ObjectiveInfoView::OnGoalDecreasedMultipleTimes.Add(this, &Self::Collect);
}

void WinCollectTiles::AddUpBoards() {
  for (const BoardInfo& board : RemainingBoards()) {
    for (const auto& goal : board.WinConditionsOf<WinCollectSerializer>()) {
      for (const Shared<DestroyTilesPair>& asked : goal->destroyTiles) {
        for (const Shared<DestroyTilesPair>& own : destroyTiles) {
          // An entry without a colour takes in requests for every colour of its kind: 5 of one
          // colour and 7 of another add 12 to its total.
          if (own->Accepts(asked->tileType, asked->tileColor))
            own->totalNumberRequired += asked->numberRequired;
        }
      }
    }
  }
}

void WinCollectTiles::InitializeGoalInfo() {
  for (const Shared<DestroyTilesPair>& entry : destroyTiles) {
    CreateAndInitializeGoalInfo(std::to_string(entry->totalNumberRequired - entry->current), true,
                                entry);
  }
}

// With no entries this is true at once.
bool WinCollectTiles::Check() {
  return std::ranges::all_of(destroyTiles, [](const auto& entry) { return entry->Pending() <= 0; });
}

void WinCollectTiles::TileDestroyed(Ref<AbstractTile> tile) {
  // The loop does not stop at the first match, so one tile can count for several entries.
  for (const Shared<DestroyTilesPair>& entry : destroyTiles) {
    const bool counts = tile->CanCountForWinCondition() && tile->CountsAsKind(entry->tileType) &&
                        (!entry->isByColor || tile->tileColor == entry->tileColor) &&
                        (!entry->isByColor || tile->canHaveColor);
    if (counts) UpdateGoalInfo(this, std::to_string(entry->Pending()), "-1", tile);
  }
  CheckWin();
  // Reports can overshoot. Without the cap, 12 collected of 10 would swallow a later raise by 2;
  // capped at 10, the raise leaves 2 pending.
  for (const Shared<DestroyTilesPair>& entry : destroyTiles)
    entry->current = std::min(entry->current, entry->numberRequired);
  if (Check()) StopListeningToTiles();
}

void WinCollectTiles::Collect(Ref<ObjectiveInfoView> display, int amount) {
  if (const Shared<DestroyTilesPair>& shown = display->destroyTilesPair()) {
    // Just the first entry that accepts the displayed kind and colour is credited.
    const auto own = std::ranges::find_if(destroyTiles, [&](const auto& entry) {
      return entry->Accepts(shown->tileType, shown->tileColor);
    });
    if (own != destroyTiles.end()) (*own)->current += amount;
  }
  CheckWin();
}

void WinCollectTiles::HandleOnGoalUpdated(Ref<ObjectiveInfoView> display) {
  Collect(display, display->lastCollectedAmount);
}

// Raises each entry of the kind, whatever its colour. Both numbers move together so that the total
// keeps including this board's share.
void WinCollectTiles::HandleOnGoalRaised(int tileType, int amount) {
  for (const Shared<DestroyTilesPair>& entry : destroyTiles) {
    if (entry->tileType != tileType) continue;
    entry->numberRequired += amount;
    entry->totalNumberRequired += amount;
  }
}

}  // namespace quillmoor
