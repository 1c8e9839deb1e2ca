#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// One of the looks that a decoration can be given.
class DecoChoice : public Asset {
  ENGINE_TYPE(DecoChoice, Asset)

 public:
  std::string decoChoiceIdentifier;
  std::string displayNameKey;
};

}  // namespace quillmoor
