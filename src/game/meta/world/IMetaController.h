#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A controller that lives in a scene of the story world and is found through `MetaGameService`.
class IMetaController {
 public:
  virtual ~IMetaController() = default;
  virtual void Initialize() = 0;
  virtual void Release() = 0;
};

}  // namespace quillmoor
