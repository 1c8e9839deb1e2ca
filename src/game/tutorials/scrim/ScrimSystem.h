/*
 * Declares the calls for creating, showing and hiding a scrim and for choosing the objects and
 * board cells it leaves out. Each body only calls NotBuiltYet with "tutorials", so the component
 * keeps no state and ignores its arguments.
 */
#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Darkens everything but what a tutorial points at.
class ScrimSystem : public Component {
  ENGINE_TYPE(ScrimSystem, Component)

 public:
  void CreateScrim() { NotBuiltYet("tutorials"); }
  void RemoveScrim() { NotBuiltYet("tutorials"); }
  void ShowScrim() { NotBuiltYet("tutorials"); }
  void HideScrim() { NotBuiltYet("tutorials"); }
  void AddObjectToScrim(Ref<Transform> /*object*/, Action<> /*onReset*/ = {}) {
    NotBuiltYet("tutorials");
  }
  void RemoveAllObjectsFromScrim() { NotBuiltYet("tutorials"); }
  void ScrimBoardCells(const std::vector<BoardCoord>& /*cells*/) { NotBuiltYet("tutorials"); }
  void ClearScrimmedBoardCells() { NotBuiltYet("tutorials"); }
};

}  // namespace quillmoor
