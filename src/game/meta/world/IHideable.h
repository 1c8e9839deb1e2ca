#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A part of the story world's interface that steps aside for popups and cinematics.
class IHideable {
 public:
  virtual ~IHideable() = default;
  virtual bool isHidden() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace quillmoor
