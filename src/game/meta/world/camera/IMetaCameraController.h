#pragma once

#include "game/meta/world/IMetaController.h"

namespace quillmoor {

/// The camera of the location on screen.
class IMetaCameraController : public IMetaController {
 public:
  virtual void LockCamera(bool isLocked) = 0;
};

}  // namespace quillmoor
