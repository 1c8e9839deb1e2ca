#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The legacy text table.
class Localization : public Component {
  ENGINE_TYPE(Localization, Component)

 public:
  std::string Get(const std::string& key) const {
    NotBuiltYet("screens");
    return key;
  }
  /// The text with `argument` in its placeholder.
  std::string GetFormatted(const std::string& key, const std::string& argument) const {
    return Get(key) + " " + argument;
  }
  void UpdateLanguage() { NotBuiltYet("screens"); }

  bool isDebug = false;  ///< Highlights localised texts.
  std::string systemLanguage;
};

}  // namespace quillmoor
