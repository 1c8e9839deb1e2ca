/*
 * Builds the boost spawn zone controller from the level's data, copying the list of allowed cells
 * and the power-up flag into it.
 */
#include "game/match3/obstacles/zones/BoostSpawnZoneController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/levels/building/ControllerBuilder.h"

namespace quillmoor {

namespace {

const ControllerBuilder kZone(ControllerInfo::BOOST_SPAWN_ZONE_TOKEN,
                              [](const ControllerContext& board) {
                                const auto zone = board.Instantiate<BoostSpawnZoneController>();
                                zone->controlPowerUpSpawnPoints =
                                    board.info.controlPowerUpSpawnPoints;
                                // The cells go into a set as board coordinates, so a cell listed
                                // twice in the level counts once.
                                for (const CellPos& cell : board.info.SpawnPoints)
                                  zone->spawnPoints.insert(cell.Coord());
                                return zone;
                              });

}  // namespace

ENGINE_DESCRIBE(BoostSpawnZoneController) {}

}  // namespace quillmoor
