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

/// A cherry drawn the way a pipe is.
class CherryTile : public PipeTile {
  ENGINE_TYPE(CherryTile, PipeTile)
};

}  // namespace quillmoor
