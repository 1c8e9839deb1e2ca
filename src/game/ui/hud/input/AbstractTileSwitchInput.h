#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Turns touches into moves. Whoever needs the board left alone takes its counted lock.
class AbstractTileSwitchInput : public Component {
  ENGINE_TYPE(AbstractTileSwitchInput, Component)

 public:
  bool isActive = true;  ///< Accepts new drags and taps; a drag under way goes on regardless.
  bool doubleTapsEnabled = true;
  int inputDisableLock = 0;

  virtual void InitComponent() = 0;

  void DisableInput(ObjectRef sender = nullptr);
  /// One too many is absorbed.
  void EnableInput(ObjectRef sender = nullptr);
  bool IsInputEnabled() const { return inputDisableLock < 1; }
  /// This hides `Component::IsEnabled`.
  bool IsEnabled() const { return isActive && sceneObject->ActiveInHierarchy(); }
};

}  // namespace quillmoor
