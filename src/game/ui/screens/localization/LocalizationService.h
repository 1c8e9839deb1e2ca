#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Texts in the player's language.
class LocalizationService : public Object {
 public:
  std::string Localize(const std::string& key) const {
    NotBuiltYet("screens");
    return key;
  }
};

}  // namespace quillmoor
