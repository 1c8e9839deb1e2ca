/*
 * Counts destroyed tiles against a list of entries and reports the result as totals, progress and
 * status. Nothing is counted until the board has been prepared: only then are the entries
 * initialised, the tile event subscribed to and the first check made. From then on each destroyed
 * tile reaches `TileDestroyed` through the turn director. The static helpers take the list as an
 * argument, so they also work on lists other than the goal's own.
 */
#include "game/match3/levels/goals/collect/AbstractCollectGoal.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/Strings.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

// The key is in lower case, and a coloured entry names its kind only if that kind has coloured
// art. A kind "Box" in "Red" gives "collect_color_box_red" with such art and "collect_color_red"
// without.
std::string StatusKey(const DestroyTilesPair& entry) {
  const std::string& kind = TileTypeAsset::Current()->GetNameByIndex(entry.tileType);
  if (!entry.isByColor) return strings::ToLower("collect_" + kind);
  const std::string color = ColorsAsset::Current()->GetName(entry.tileColor);
  return strings::ToLower("collect_color_" +
                          (HasColoredObstacleArt(entry.tileType) ? kind + "_" : "") + color);
}

}  // namespace

ENGINE_DESCRIBE(AbstractCollectGoal) { ENGINE_FIELDS(destroyTiles); }

void AbstractCollectGoal::InitComponent() {
  Base::InitComponent();
  BoardShuffleController::OnBoardPreparedToWork.Add(this, &Self::HandleOnBoardPreparedToWork);
}

void AbstractCollectGoal::HandleOnBoardPreparedToWork() {
  BoardShuffleController::OnBoardPreparedToWork.RemoveAll(this);
  // The entries come first, because the objective tiles and the check below both depend on them.
  for (const Shared<DestroyTilesPair>& entry : destroyTiles) entry->Initialize();
  if (!GetComponent<ObjectiveHelper>())
    AddComponent<ObjectiveHelper>()->SetObjetive(GetObjectiveTiles());
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::OnAnyTileDestroyed);
  CheckWin();  // Asking for every tile of a kind that the board lacks asks for none.
}

// The tile is not counted here but in the callback given to the turn director along with the lock.
void AbstractCollectGoal::OnAnyTileDestroyed(Ref<AbstractTile> tile) {
  Match3Manager::Instance()->match3TurnDirector->LockDestroyTurn(
      this, TurnStates::Basic, 0, Bind(this, [this, tile] { TileDestroyed(tile); }));
}

void AbstractCollectGoal::StopListeningToTiles() {
  Match3TurnDirector::OnAnyTileDestroyed.RemoveAll(this);
}

// The returned list shares its entries with the original. The first entry whose sprite has the
// name wins, and an unknown name falls back to the whole list, just as an empty one does.
DestroyTilesList AbstractCollectGoal::RangeOf(const DestroyTilesList& entries,
                                              std::string_view identifier) {
  if (identifier.empty()) return entries;
  for (const Shared<DestroyTilesPair>& entry : entries) {
    const Shared<Sprite> sprite = entry->uiSprite();
    if (sprite && sprite->name == identifier) return {entry};
  }
  return entries;
}

int AbstractCollectGoal::GetTotalObjectiveCount(std::string_view identifier) const {
  int total = 0;
  for (const auto& entry : RangeOf(destroyTiles, identifier)) total += TotalOf(*entry);
  return total;
}

// Each entry is clamped by itself, so a surplus in one can't hide a shortage in another: 12 of 10
// and 3 of 10 make 13, not 15.
int AbstractCollectGoal::GetCollectedCount(std::string_view identifier) const {
  int collected = 0;
  for (const auto& entry : RangeOf(destroyTiles, identifier))
    collected += Clamp(entry->current, 0, TotalOf(*entry));
  return collected;
}

Shared<Sprite> AbstractCollectGoal::GetThumbnail(int index) const {
  return index >= 0 && index < std::ssize(destroyTiles) ? destroyTiles[index]->uiSprite() : nullptr;
}

AbstractWinCondition::Status AbstractCollectGoal::winConditionStatus() const {
  return StatusOf(destroyTiles);
}

AbstractWinCondition::Status AbstractCollectGoal::StatusOf(const DestroyTilesList& entries) {
  Status status;
  for (const auto& entry : entries)
    status.emplace(StatusKey(*entry), Fraction(entry->current, entry->numberRequired));
  return status;
}

WinConditionStatusData AbstractCollectGoal::StatusDataOf(const DestroyTilesList& entries) {
  // Starts with no slots, since the default length of 1 would leave a blank one ahead of those
  // pushed below. The four lists grow together, and a reader needs `isByColor` to tell what
  // `tileData` holds.
  WinConditionStatusData status(0);
  for (const auto& entry : entries) {
    status.isTile.push_back(true);
    status.isByColor.push_back(entry->isByColor);
    status.tileData.push_back(entry->isByColor ? entry->tileColor : entry->tileType);
    status.remaining.push_back(entry->Pending());
  }
  return status;
}

std::vector<ObjectiveTileData> AbstractCollectGoal::ObjectiveTilesOf(
    const DestroyTilesList& entries) {
  std::vector<ObjectiveTileData> tiles;
  for (const auto& entry : entries) tiles.emplace_back(entry->tileType, entry->tileColor, 0);
  return tiles;
}

bool AbstractCollectGoal::CheckErrors() {
  return CheckTargets(destroyTiles, "Destroy Tiles: Target could not be 0",
                      "Destroy Tiles: Current can't be more than Target");
}

}  // namespace quillmoor
