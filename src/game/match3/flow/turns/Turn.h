#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The phases of a move, in order.
enum class TurnStates { PreBasic, Basic, PosBasic, Lose };

/// Work that a mechanic has queued for a phase.
struct Turn {
  TurnStates turnType = TurnStates::PreBasic;
  int priority = 0;  ///< The lower one runs first.
  ObjectRef sender;  ///< The action is skipped once this is destroyed.
  Action<> action;

  /// Returns false when the action was skipped or failed.
  bool Run() const;
};

}  // namespace quillmoor
