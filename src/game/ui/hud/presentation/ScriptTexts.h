#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The older text table, for panels that keep a label for each kind of script.
struct ScriptTexts {
  static bool IsRomanic();
  /// The key itself while there is no table.
  static std::string Get(const std::string& key);
  /// Writes the label of the table's script and hides the other; either may be missing.
  static void Write(Ref<Text> romanic, Ref<Text> nonRomanic, const std::string& text);
};

}  // namespace quillmoor
