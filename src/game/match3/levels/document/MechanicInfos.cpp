/*
 * Lists the fields of the mechanic records for reflection, so that they can be read from a level
 * document by name. Records that share a rectangle of cells get its fields through a common
 * helper. Two small queries on cells complete it.
 */
#include "game/match3/levels/document/MechanicInfos.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {
namespace {

// ObstacleArea has no description of its own, so each record built on it calls this to list the
// inherited fields. A new obstacle that leaves the call out would not have its position and size
// described.
template <class Self>
void DescribeArea(TypeBuilder<Self>& type) {
  ENGINE_FIELDS(rowOrigin, columnOrigin, width, height, isMagnetPriority);
}

template <class Self>
void DescribePanelCells(TypeBuilder<Self>& type) {
  ENGINE_FIELDS(OriginRow, OriginCol, HorizontalSize, VerticalSize);
}

}  // namespace

// The far edges are exclusive. With rowOrigin 2 and height 1, Rows() is 2, so rows 2 and 3 are
// covered and row 4 is not.
bool ObstacleArea::Covers(BoardCoord cell) const {
  return cell.row >= rowOrigin && cell.row < rowOrigin + Rows() && cell.col >= columnOrigin &&
         cell.col < columnOrigin + Columns();
}

// A cell that lacks a neighbour on either side is not valid. A default record has 0 for every
// coordinate and is rejected by its Sense alone.
bool ConveyorBeltCellInfo::IsValid() const {
  return NextRow != -1 && NextCol != -1 && PrevRow != -1 && PrevCol != -1 && Sense != 0;
}

ENGINE_DESCRIBE(CakeMakerInfo) {
  DescribeArea(type);
  ENGINE_FIELDS(startingHits, totalCakesToSpawn);
}

ENGINE_DESCRIBE(MonolithInfo) {
  DescribeArea(type);
  ENGINE_FIELDS(monolithType, hitsToSpawn, startingHits, tilesToSpawnCount);
}

ENGINE_DESCRIBE(SledInfo) {
  DescribeArea(type);
  ENGINE_FIELDS(sledDirection, startingHits);
}

ENGINE_DESCRIBE(TreeMechanicInfo) {
  DescribeArea(type);
  ENGINE_FIELDS(startingHits, leaveSpawnsPerHit);
}

ENGINE_DESCRIBE(TrollBallStructureInfo) {
  DescribeArea(type);
  ENGINE_FIELDS(trollBallStructureType, trollPathCellPositionInfo);
}

ENGINE_DESCRIBE(TrollCrystalInfo) {
  DescribeArea(type);
  ENGINE_FIELDS(trollCrystalType, hitsToSpawn, startingHits);
}

ENGINE_DESCRIBE(CellPos) { ENGINE_FIELDS(Row, Col); }

ENGINE_DESCRIBE(TrollPathCellPosition) {
  ENGINE_FIELDS(trollStructureParentNumber, trollBallTrollPathPosition);
}

// Panels spell their fields differently from obstacles; SquarePanelInfo::Area() converts them to
// an ObstacleArea.
ENGINE_DESCRIBE(SquarePanelInfo) {
  DescribePanelCells(type);
  ENGINE_FIELDS(Lives, IsMagnetPriority);
}

ENGINE_DESCRIBE(BuriedSymbolInfo) {
  DescribePanelCells(type);
  ENGINE_FIELDS(Variant);
}

ENGINE_DESCRIBE(ConveyorBeltCellInfo) {
  ENGINE_FIELDS(Row, Col, NextRow, NextCol, PrevRow, PrevCol, Sense, IsTeleport);
}

ENGINE_DESCRIBE(ConveyorBeltInfo) { ENGINE_FIELDS(cells); }

ENGINE_DESCRIBE(RegeneratorGroupInfo) {
  ENGINE_FIELDS(TypeToRegenerate, LayersToRegenerate, TurnsBeforeRegenerating);
}

ENGINE_DESCRIBE(ReplicatorGroupInfo) {
  ENGINE_FIELDS(TypeToReplicate, LayersToReplicateWith, TurnsBeforeReplicating);
}

ENGINE_DESCRIBE(QuiltsControllerInfo) { ENGINE_FIELDS(row, col, quiltsColorGroup); }

ENGINE_DESCRIBE(TurnBoardModificatorData) {
  ENGINE_FIELDS(numMovesToCompact, modificator, compactorSenses, loop, loopCount);
}

}  // namespace quillmoor
