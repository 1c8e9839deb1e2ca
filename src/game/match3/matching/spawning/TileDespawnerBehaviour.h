#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Makes its cell an exit from the board.
class TileDespawnerBehaviour : public Component {
  ENGINE_TYPE(TileDespawnerBehaviour, Component)

 public:
  virtual bool WillConsumeTile(Ref<AbstractTile> tile) const = 0;
};

/// Collects the drop item that rests on its cell once the board is stable.
class DropTileDespawnerBehaviour : public TileDespawnerBehaviour {
  ENGINE_TYPE(DropTileDespawnerBehaviour, TileDespawnerBehaviour)

 public:
  bool WillConsumeTile(Ref<AbstractTile> tile) const override;

 protected:
  void Start() override;

 private:
  void HandleOnStableBoard();
};

}  // namespace quillmoor
