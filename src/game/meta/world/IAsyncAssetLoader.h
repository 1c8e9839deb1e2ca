#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A component whose content the story world loads with its chapter.
class IAsyncAssetLoader {
 public:
  virtual ~IAsyncAssetLoader() = default;

  virtual bool isLoaded() const = 0;
  virtual Task<> LoadAsset() = 0;
};

}  // namespace quillmoor
