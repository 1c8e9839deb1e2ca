/*
 * Lists the controller record's fields for the reflection system and edits its quilt colour
 * groups. Both edit methods find a cell through FindQuilt, which lets them keep at most one entry
 * for each cell they add.
 */
#include "game/match3/levels/document/ControllerInfo.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {
namespace {

// A linear search that gives the first match, or end(). The iterator is valid only until the
// vector changes, so the callers use it at once.
auto FindQuilt(std::vector<QuiltsControllerInfo>& quilts, int row, int col) {
  return std::ranges::find_if(
      quilts, [&](const auto& quilt) { return quilt.row == row && quilt.col == col; });
}

}  // namespace

// A field added to the struct also needs an entry here to be exchanged with the document.
ENGINE_DESCRIBE(ControllerInfo) {
  ENGINE_FIELDS(Id, controlPowerUpSpawnPoints, SpawnPoints);
  ENGINE_FIELDS(autoCalculeByWinCondition, IsInfiniteSpawner, TotalTilesToSpawn,
                DropperSpawnerInitialTurnsDelay, BannerSpawnerInitialTurnsDelay, TurnsToSpawn,
                MaxTilesToSpawnPerTurn, minTilesOnBoard, MaxTilesOnBoard, spawnByTurnLimit,
                spawnTurnLimit, minTilesToDestroy, Spawners, DeSpawners, SpawnRule);
  ENGINE_FIELDS(BuriedSymbols, cakeMakers, Monoliths, Panels, sleds, treeMechanicInfos,
                trollBallStructures, trollCrystals, _quiltsControllerInfo, NumLayers);
  ENGINE_FIELDS(RegenerationGroups, ReplicationGroups, CanGrowOnBlankPieces,
                ReplicationLayeredGroups, CanGrowOnBlankPieces_Layered);
  ENGINE_FIELDS(willBoardSpawnSplitters, maxSplitterLimitOnBoard, minSplitterLimitOnBoard,
                placeSpawnTurnLimit, turnCountBeforeNextSplitter);
  ENGINE_FIELDS(ConveyorBelts, Entries, Exits, Direction, compactorSequence, minRowsInBoard,
                minColsInBoard, loopSequence);
}

// Adds or overwrites: giving cell [2,3] group 1 and then group 4 leaves one entry, with group 4.
void ControllerInfo::AddQuiltCellColorGroup(int row, int col, int group) {
  const auto quilt = FindQuilt(_quiltsControllerInfo, row, col);
  if (quilt == _quiltsControllerInfo.end()) {
    _quiltsControllerInfo.push_back({row, col, group});
  } else {
    quilt->quiltsColorGroup = group;
  }
}

void ControllerInfo::RemoveQuiltCellColorGroup(int row, int col) {
  const auto quilt = FindQuilt(_quiltsControllerInfo, row, col);
  // Erasing end() is undefined, so a cell without an entry has to be skipped; removing it twice is
  // therefore harmless.
  if (quilt != _quiltsControllerInfo.end()) _quiltsControllerInfo.erase(quilt);
}

}  // namespace quillmoor
