#pragma once

#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// A plain layered blocker, hit once by every matched tile next to it, whose regrowth shows.
class MetalBlockerTile : public BlockerTile {
  ENGINE_TYPE(MetalBlockerTile, BlockerTile)

 public:
  void RegenTile() override;

 protected:
  void InitRenderer() override { InitRendererWith({NumLayers, canStopRegen, finishRegenAt, this}); }
};

}  // namespace quillmoor
