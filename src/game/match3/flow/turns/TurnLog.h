#pragma once

#include "engine/reflect/Type.h"
#include "game/debug/logging/DebugController.h"

namespace quillmoor {

/// Tracing of turns, on the debug channels "MovesTurn" and "DestroyTurn".
struct TurnLog {
  static bool ShowsMoves() { return Shows("MovesTurn"); }
  static bool ShowsDestruction() { return Shows("DestroyTurn"); }
  static std::string NameOf(ObjectRef sender) {
    return sender ? std::string(sender.Peek()->GetType().FullName()) : "";
  }

 private:
  static bool Shows(std::string_view channel) {
    return DebugController::IsInstanceValid() && DebugController::Instance()->ShowLogs(channel);
  }
};

}  // namespace quillmoor
