#pragma once

#include "game/Game.h"

namespace quillmoor {

class GlobalConfig;

/// A subscriber of the global configuration.
class IConfigHandler {
 public:
  virtual ~IConfigHandler() = default;

  virtual void OnConfigChanged(Shared<GlobalConfig> config) = 0;
};

}  // namespace quillmoor
