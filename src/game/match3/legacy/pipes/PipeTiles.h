#pragma once

#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

class PipeRenderer;

/// A length of pipe that a pipe spawner lets out; pipes match with one another.
class PipeTile : public SpecialTile {
  ENGINE_TYPE(PipeTile, SpecialTile)

 public:
  Ref<PipeRenderer> pipeRenderer;

  /// A pipe leaves no effect of its own behind.
  void DoDestroyEffect() {}

 protected:
  void Awake() override;

 private:
  Routine FindRenderer();
};

/// A length of pipe that, matched, joins the other pipes of its match in one pipe effect, which
/// flies them to the moves indicator.
class PipeTile_Old : public SpecialTile {
  ENGINE_TYPE(PipeTile_Old, SpecialTile)

 public:
  Ref<SceneObject> pipeEffectPrefab;
  bool isInPipeEffect = false;  ///< Its match already has its effect.

  Ref<PipeRenderer> TileRenderer() const;
  /// It leaves the board a frame later, once its match's effect has its place.
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  bool BreakGem(bool isForceBreak = false) override { return isForceBreak; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine SteppedDestroy();
};

/// A cherry drawn the way a pipe is.
class CherryTile : public PipeTile {
  ENGINE_TYPE(CherryTile, PipeTile)
};

}  // namespace quillmoor
