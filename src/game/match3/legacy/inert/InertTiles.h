#pragma once

#include "game/match3/obstacles/connections/ConnectionTiles.h"
#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

class EmptyRenderer;

/// A tile that does nothing and shows nothing.
class NVEmptyTile : public SpecialTile {
  ENGINE_TYPE(NVEmptyTile, SpecialTile)

 public:
  Ref<EmptyRenderer> emptyRenderer;

  /// An empty tile leaves no effect behind.
  void DoDestroyEffect() {}

 protected:
  void Awake() override;

 private:
  Routine FindRenderer();
};

/// The stand-in that a belt's cell holds where it must look empty.
class ConveyorBeltEmptyTile : public ZRNormalTile {
  ENGINE_TYPE(ConveyorBeltEmptyTile, ZRNormalTile)
};

}  // namespace quillmoor
