#pragma once

#include "game/match3/levels/spawners/SpecificTileSpawnerController.h"

namespace quillmoor {

/// A spawner whose attempts succeed by chance.
class ProbabilitySpawnerController : public SpecificTileSpawnerController {
  ENGINE_TYPE(ProbabilitySpawnerController, SpecificTileSpawnerController)

 public:
  int probability = 100;  ///< Per cent.

  int NumToSpawn() override { return CanSpawnByProbability() ? Base::NumToSpawn() : 0; }
  bool CanSpawnByProbability() const;
};

class BannerSpawnerController : public ProbabilitySpawnerController {
  ENGINE_TYPE(BannerSpawnerController, ProbabilitySpawnerController)
};

class DroppersTileSpawnerController : public ProbabilitySpawnerController {
  ENGINE_TYPE(DroppersTileSpawnerController, ProbabilitySpawnerController)
};

/// Knows how many splitter points the goal needs beyond those on the board.
class ISplitterPoints {
 public:
  virtual ~ISplitterPoints() = default;
  virtual int MissingSplitterPoints() const = 0;
};

/// Makes as many splitters as the goal still needs, whatever the chance.
class SplittersTileSpawnerController : public ProbabilitySpawnerController {
  ENGINE_TYPE(SplittersTileSpawnerController, ProbabilitySpawnerController)

 public:
  void SetSplittersController(Ref<ISplitterPoints> controller) {
    _splittersController = controller;
  }
  int NumToSpawn() override;

 private:
  Ref<ISplitterPoints> _splittersController;
};

}  // namespace quillmoor
