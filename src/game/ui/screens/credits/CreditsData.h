#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A heading of the credits with its names.
struct CreditsCategory {
  ENGINE_STRUCT(CreditsCategory)

  std::string categoryTitleLocalizationKey;
  std::vector<std::string> names;
};

/// What the credits popup shows.
class CreditsData : public Asset {
  ENGINE_TYPE(CreditsData, Asset)

 public:
  std::vector<CreditsCategory> creditsCategories;
  std::vector<std::string> namesToLocalize;  ///< The names that are text keys.
};

}  // namespace quillmoor
