#pragma once

#include "game/match3/board/pieces/BoardPieceBehavior.h"

namespace quillmoor {

/// One end of a portal that falling tiles pass through.
class PortalBehavior : public BoardPieceBehavior {
  ENGINE_TYPE(PortalBehavior, BoardPieceBehavior)

 public:
  bool isExitFromBoard = false;
  int connectedRow = 0;
  int connectedCol = 0;
  float speedDampening = 0.5f;
  Ref<PortalBehavior> connectedTo;

  bool IsAllowedToTeleport() const {
    NotBuiltYet("obstacles");
    return false;
  }
  void DoTeleport() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
