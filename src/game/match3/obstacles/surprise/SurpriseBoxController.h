#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class RuleEntry;

/// What the surprise boxes of a level give.
struct SurpriseBoxConfiguration {
  Shared<TileSpawnRule> spawnRule;
  PieceList spawnerBoardPieces;  ///< Where their projectiles would rather land.
  int spawnCount = 1;
  int numLayers = 1;
};

/// Holds the surprise boxes' configuration from the level document.
class SurpriseBoxController : public AbstractBoardController {
  ENGINE_TYPE(SurpriseBoxController, AbstractBoardController)

 public:
  SurpriseBoxConfiguration config;

  void InitComponent() override {}
  /// An entry of the rule, drawn by weight; null without a rule.
  Shared<RuleEntry> GetSpawnRule() const;
};

}  // namespace quillmoor
