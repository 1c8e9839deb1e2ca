#pragma once

#include "game/Game.h"

namespace quillmoor {

class LanguageConfig;

/// The player's language.
class LanguageService : public Object {
 public:
  Event<Shared<LanguageConfig>> OnLanguageChanged;
};

}  // namespace quillmoor
