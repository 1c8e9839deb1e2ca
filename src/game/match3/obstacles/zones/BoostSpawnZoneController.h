#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The cells on which a board lets boosts be placed.
class BoostSpawnZoneController : public AbstractBoardController {
  ENGINE_TYPE(BoostSpawnZoneController, AbstractBoardController)

 public:
  std::set<BoardCoord> spawnPoints;
  bool controlPowerUpSpawnPoints = false;  ///< Power-ups keep to them too.

  void InitComponent() override {}
};

}  // namespace quillmoor
