#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// The base of the story world's content: an asset with a stable id.
class MetaGameDataContainer : public Asset {
  ENGINE_TYPE(MetaGameDataContainer, Asset)

 public:
  virtual const std::string& uid() const { return _uid; }

 protected:
  std::string _uid;
};

}  // namespace quillmoor
