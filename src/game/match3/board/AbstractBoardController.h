#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A mechanic that runs over a whole board. It lives on the board's object or below it.
class AbstractBoardController : public Component {
  ENGINE_TYPE(AbstractBoardController, Component)

 public:
  /// Runs once the board's pieces and tiles exist, before its goals are set up.
  virtual void InitComponent() = 0;
  /// Runs before the board is filled.
  virtual void InitComponentPreLevel() {}
  /// Whether spawners must hold back tiles of that kind for now.
  virtual bool CanInterfereWithSpawnRules(int tileType) { return false; }
};

}  // namespace quillmoor
