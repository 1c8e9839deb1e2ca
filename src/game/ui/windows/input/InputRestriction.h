#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A condition a button's press must meet to count, such as one finger on the screen.
class InputRestriction : public Object {
 public:
  virtual bool CheckRestriction() const = 0;
  /// What the player would be told of a press that did not count; nothing is shown yet.
  virtual void ShowLockedMessage() {}

  std::string lockedMessage;
};

/// Passes while fewer than two fingers touch the screen.
class MultitouchRestriction : public InputRestriction {
 public:
  bool CheckRestriction() const override;
};

/// Passes while no popup is open.
class PopUpOpenRestriction : public InputRestriction {
 public:
  bool CheckRestriction() const override;
};

}  // namespace quillmoor
